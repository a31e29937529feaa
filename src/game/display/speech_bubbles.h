#pragma once

#include "game/jokes/joke.h"
#include "platform/scene/component.h"

namespace platform {
class Text;
}

namespace Zorvik::Quillop {

// A bubble that shows a joke's set-up or a heckler's taunt.
class QuestionSpeechBubble : public platform::Component {
 public:
  platform::Text* speechText = nullptr;
  void Load(const Joke& joke);
};

// A bubble that shows the answer picked.
class ResponseSpeechBubble : public platform::Component {
 public:
  platform::Text* speechText = nullptr;
  // Shows the bubble with the answer at `index`.
  void Load(const Joke& joke, int index);
};

}  // namespace Zorvik::Quillop
