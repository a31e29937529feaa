#include "game/display/joke_display.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/crowd/crowd_person.h"
#include "game/display/joke_response_button.h"
#include "game/display/speech_bubbles.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/app/play_log.h"
#include "platform/random/random.h"

namespace Zorvik::Quillop {

void JokeDisplay::Awake() {
  button1->OnClick.Subscribe<&JokeDisplay::OnPick>(*this);
  button2->OnClick.Subscribe<&JokeDisplay::OnPick>(*this);
  correctResponse->GetGameObject().SetActive(false);
  wrongResponse->GetGameObject().SetActive(false);
}

void JokeDisplay::OnDestroy() {
  if (button1 && button1->IsAlive()) button1->OnClick.Unsubscribe<&JokeDisplay::OnPick>(*this);
  if (button2 && button2->IsAlive()) button2->OnClick.Unsubscribe<&JokeDisplay::OnPick>(*this);
}

void JokeDisplay::Load(const Joke& joke) { Load(*questionSpeechBubble, joke); }

void JokeDisplay::Load(const Joke& joke, CrowdPerson& person) {
  questionSpeechBubble->GetGameObject().SetActive(false);
  QuestionSpeechBubble& bubble = *hecklerQuestionSpeechBubble;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) throw std::runtime_error("JokeDisplay needs a camera tagged MainCamera to place the heckler's bubble");
  const platform::Vec3 viewport = camera->WorldToViewportPoint(person.SpeechBubblePosition());
  auto* rect = bubble.GetGameObject().GetComponent<platform::RectTransform>();
  if (!rect) throw std::runtime_error("the heckler's bubble has no RectTransform");
  rect->anchoredPosition = mainCanvas->ViewportToCanvas({viewport.x, viewport.y});
  person.Heckle();
  Load(bubble, joke);
}

void JokeDisplay::Load(QuestionSpeechBubble& question, const Joke& joke) {
  question.GetGameObject().SetActive(true);
  question.Load(joke);
  currentJoke = joke;
  LayOutButtons(joke);
  if (platform::PlayLog& log = platform::Engine::Current().Log(); log.Enabled()) {
    log.Write("item", {{"kind", &question == hecklerQuestionSpeechBubble ? "HECKLE" : "JOKE"},
                       {"ask", joke.Ask},
                       {"responses", joke.Responses},
                       {"buttons", {button1->ResponseIndex(), button2->ResponseIndex()}}});
  }
  onLoad.Invoke();
}

void JokeDisplay::LayOutButtons(const Joke& joke) {
  // r in {1, 2, 3}: the right answer (index 0) lands on button2 two times in three.
  const int r = platform::Engine::Current().GetRandom().Range(1, 4);
  button1->Load(joke, r % 2);
  button2->Load(joke, 1 - (r % 2));
}

void JokeDisplay::OnPick(int index) {
  button1->Block();
  button2->Block();
  questionSpeechBubble->GetGameObject().SetActive(false);
  hecklerQuestionSpeechBubble->GetGameObject().SetActive(false);
  const bool right = index == currentJoke.RightResponse;
  if (platform::PlayLog& log = platform::Engine::Current().Log(); log.Enabled()) {
    log.Write("pick", {{"response", index}, {"right", right}});
  }
  if (OnPickAnswer.HasSubscribers()) OnPickAnswer.Raise(index, currentJoke);
  if (right) {
    correctResponse->Load(currentJoke, index);
    onCorrectAnswer.Invoke();
  } else {
    wrongResponse->Load(currentJoke, index);
    onWrongAnswer.Invoke();
  }
}

}  // namespace Zorvik::Quillop
