#pragma once

#include "game/jokes/joke.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace Zorvik::Quillop {

class CrowdPerson;
class JokeResponseButton;
class QuestionSpeechBubble;
class ResponseSpeechBubble;

// The on-screen side of one show item: the set-up or taunt in its bubble, the two answers
// on buttons in a random order, the pick judged and shown in the right or wrong bubble.
class JokeDisplay final : public platform::Component {
 public:
  QuestionSpeechBubble* questionSpeechBubble = nullptr;
  QuestionSpeechBubble* hecklerQuestionSpeechBubble = nullptr;
  ResponseSpeechBubble* correctResponse = nullptr;
  ResponseSpeechBubble* wrongResponse = nullptr;
  JokeResponseButton* button1 = nullptr;
  JokeResponseButton* button2 = nullptr;
  platform::Canvas* mainCanvas = nullptr;
  platform::ListenerList<> onLoad;
  platform::ListenerList<> onCorrectAnswer;
  platform::ListenerList<> onWrongAnswer;
  Joke currentJoke;
  // Raised on every pick with the answer's index and the item, before the right or wrong list.
  platform::Event<int, const Joke&> OnPickAnswer;

  // Shows a joke in the comedian's bubble.
  void Load(const Joke& joke);
  // Shows a heckle from `person`, in the heckler's bubble placed over them.
  void Load(const Joke& joke, CrowdPerson& person);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Load(QuestionSpeechBubble& question, const Joke& joke);
  void LayOutButtons(const Joke& joke);
  void OnPick(int index);
};

}  // namespace Zorvik::Quillop
