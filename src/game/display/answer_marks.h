#pragma once

#include "game/jokes/joke.h"
#include "platform/scene/component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace Zorvik::Quillop {

class JokeDisplay;

// After a pick, marks the answer buttons, which stay on screen blocked: a tick on the one
// that shows the right answer and, when the pick was wrong, a cross on the one picked, so a
// wrong pick still shows what the right answer was. The scene clears the marks at each deal.
class AnswerMarks : public platform::Component {
 public:
  JokeDisplay* jokeDisplay = nullptr;
  platform::GameObject* tick1 = nullptr;  // over button1
  platform::GameObject* tick2 = nullptr;  // over button2
  platform::GameObject* cross1 = nullptr;
  platform::GameObject* cross2 = nullptr;

  // Hides every mark.
  void Clear();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPickAnswer(int index, const Joke& joke);
};

}  // namespace Zorvik::Quillop
