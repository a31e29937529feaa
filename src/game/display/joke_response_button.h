#pragma once

#include "game/jokes/joke.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Zorvik::Quillop {

// One answer button: shows an answer and, when pressed, reports that answer's index.
class JokeResponseButton : public platform::Component {
 public:
  platform::Text* textButton = nullptr;
  // Raised with the index of the answer the button shows.
  platform::Event<int> OnClick;

  // Shows the answer `responseIndex` of `joke` and makes the button pressable again.
  void Load(const Joke& joke, int responseIndex);
  // Makes the button not pressable.
  void Block();
  int ResponseIndex() const { return responseIndex_; }

 private:
  platform::Button& GetButton();
  void Clicked();

  platform::Button* button_ = nullptr;  // on the same object; found on first use
  int responseIndex_ = 0;
};

}  // namespace Zorvik::Quillop
