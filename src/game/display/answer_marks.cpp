#include "game/display/answer_marks.h"

#include <stdexcept>

#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "platform/scene/game_object.h"

namespace Zorvik::Quillop {

void AnswerMarks::Awake() {
  if (!jokeDisplay || !tick1 || !tick2 || !cross1 || !cross2) {
    throw std::runtime_error("AnswerMarks on \"" + GetGameObject().Path() + "\" needs its jokeDisplay, ticks and crosses");
  }
  jokeDisplay->OnPickAnswer.Subscribe<&AnswerMarks::OnPickAnswer>(*this);
  Clear();
}

void AnswerMarks::OnDestroy() {
  if (jokeDisplay && jokeDisplay->IsAlive()) jokeDisplay->OnPickAnswer.Unsubscribe<&AnswerMarks::OnPickAnswer>(*this);
}

void AnswerMarks::Clear() {
  for (platform::GameObject* mark : {tick1, tick2, cross1, cross2}) mark->SetActive(false);
}

void AnswerMarks::OnPickAnswer(int index, const Joke& joke) {
  const int first = jokeDisplay->button1->ResponseIndex();
  const int second = jokeDisplay->button2->ResponseIndex();
  tick1->SetActive(first == joke.RightResponse);
  tick2->SetActive(second == joke.RightResponse);
  const bool wrong = index != joke.RightResponse;
  cross1->SetActive(wrong && first == index);
  cross2->SetActive(wrong && second == index);
}

}  // namespace Zorvik::Quillop
