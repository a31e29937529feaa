#include "game/show/joke_level_manager.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/analytics/analytics_service.h"
#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/data/player_services.h"
#include "framework/flow/game_state_manager.h"
#include "game/crowd/crowd_person.h"
#include "game/crowd/voice_choice.h"
#include "game/display/joke_display.h"
#include "game/jokes/joke_service.h"
#include "game/show/joke_level_recipe.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/app/play_log.h"
#include "platform/random/random.h"
#include "platform/tts/text_to_speech.h"
#include "platform/tween/tween_engine.h"

namespace Zorvik::Quillop {

JokeLevelManager::JokeLevelManager() {
  ServiceContainer& container = ServiceContainer::Instance();
  userConfigService = container.GetSingle<UserConfigService>();
  levelService = container.GetSingle<LevelService>();
  jokesService = container.GetSingle<JokesService>();
  hecklesService = container.GetSingle<HecklesService>();
}

JokeLevelRecipe& JokeLevelManager::CurrentLevel() const {
  const int level = levelService->CurrentLevel();
  const JokeLevelRecipe* best = nullptr;
  const JokeLevelRecipe* lowest = nullptr;
  // The highest minlevel not above the level; the first listed wins a tie.
  for (const auto& recipe : jokeLevels) {
    if (!recipe) continue;
    if (recipe->Minlevel() <= level && (!best || recipe->Minlevel() > best->Minlevel())) best = recipe.get();
    if (!lowest || recipe->Minlevel() < lowest->Minlevel()) lowest = recipe.get();
  }
  // A stored level below every recipe's (0 or negative, edited by hand) plays the lowest one
  // rather than stopping the game.
  if (!best) best = lowest;
  if (!best) throw std::runtime_error("no show recipe for level " + std::to_string(level));
  return const_cast<JokeLevelRecipe&>(*best);
}

void JokeLevelManager::Awake() {
  jokesService->Load();
  hecklesService->Load();
  gameStateManager->onChangeGameState.AddListener<&JokeLevelManager::OnChangeGameState>(*this);
  jokeDisplay->onCorrectAnswer.AddListener<&JokeLevelManager::OnCorrectAnswer>(*this);
  jokeDisplay->onWrongAnswer.AddListener<&JokeLevelManager::OnWrongAnswer>(*this);
  jokeDisplay->OnPickAnswer.Subscribe<&JokeLevelManager::OnPickAnswer>(*this);
  platform::Engine::Current().Speech().onUtteranceFinished.Subscribe<&JokeLevelManager::OnUtteranceFinished>(*this);

  crowd = GetScene().FindObjectsOfType<CrowdPerson>();
  std::vector<CrowdPerson*> candidates;
  std::copy_if(crowd.begin(), crowd.end(), std::back_inserter(candidates),
               [](const CrowdPerson* p) { return p->CanBeHeckler(); });
  if (candidates.empty()) throw std::runtime_error("no audience member in the scene can heckle");
  const int pick = platform::Engine::Current().GetRandom().Range(0, static_cast<int>(candidates.size()));
  heckler = candidates[static_cast<std::size_t>(pick)];
}

void JokeLevelManager::Start() {
  ServiceContainer::Instance().GetSingle<AnalyticsService>()->GameStarted(levelService->CurrentLevel());
  jokeDisplay->GetGameObject().SetActive(false);
  platform::TextToSpeech& speech = platform::Engine::Current().Speech();
  if (speech.VoicesReady()) {
    ChooseVoiceAndGetReady();
  } else {
    speech.onVoicesReady.AddListener<&JokeLevelManager::OnVoicesReady>(*this);
  }
}

void JokeLevelManager::OnDestroy() {
  platform::Engine::Current().Speech().onUtteranceFinished.Unsubscribe<&JokeLevelManager::OnUtteranceFinished>(*this);
}

void JokeLevelManager::OnVoicesReady() {
  platform::Engine::Current().Speech().onVoicesReady.RemoveListener<&JokeLevelManager::OnVoicesReady>(*this);
  ChooseVoiceAndGetReady();
}

void JokeLevelManager::ChooseVoiceAndGetReady() {
  playerVoice = ChooseVoice(platform::Engine::Current().Speech().Voices(), platform::Gender::Female);
  gameStateManager->SetState(GameState::READY);
}

void JokeLevelManager::OnChangeGameState(GameState state) {
  if (state == GameState::PLAYING) {
    jokeDisplay->GetGameObject().SetActive(true);
    NextJoke();
  } else if (state == GameState::WIN) {
    jokesService->Commit();
    hecklesService->Commit();
  }
}

void JokeLevelManager::NextJoke() {
  JokeLevelRecipe& recipe = CurrentLevel();
  if (!recipe.HasNext()) {
    Complete();
    return;
  }
  if (recipe.Next() == JokeType::HECKLE) {
    const Joke joke = hecklesService->Next();
    jokeDisplay->Load(joke, *heckler);
    onLoad.Invoke();
    if (!userConfigService->IsMuted()) heckler->Speak(joke.Ask);
  } else {
    const Joke joke = jokesService->Next();
    jokeDisplay->Load(joke);
    onLoad.Invoke();
    Speak(joke.Ask);
  }
}

platform::UtteranceId JokeLevelManager::Speak(const std::string& text) {
  if (userConfigService->IsMuted() || !playerVoice) return platform::kNoUtterance;
  platform::Engine& engine = platform::Engine::Current();
  if (platform::PlayLog& log = engine.Log(); log.Enabled()) {
    log.Write("speak", {{"who", GetGameObject().Name()}, {"voice", playerVoice->name}, {"text", text}});
  }
  return engine.Speech().Speak(text, *playerVoice, 1, 1, 1);
}

void JokeLevelManager::OnPickAnswer(int index, const Joke& joke) {
  pickedAnswer_ = Speak(joke.Responses.at(static_cast<std::size_t>(index)));
}

// Lines queue behind each other: dealing the next item while the answer (or the set-up
// before it) is still being said would leave the voice behind the screen. So the delay
// starts when the answer has been heard; a muted show has nothing to wait for.
void JokeLevelManager::AfterTheAnswerIsHeard() {
  if (pickedAnswer_ == platform::kNoUtterance) {
    ScheduleNextJoke();
    if (holding_) nextJoke_.Pause();
  } else {
    waitingForAnswer_ = true;
  }
}

void JokeLevelManager::OnUtteranceFinished(platform::UtteranceId id, platform::UtteranceEnd) {
  if (!waitingForAnswer_ || id != pickedAnswer_) return;
  waitingForAnswer_ = false;
  pickedAnswer_ = platform::kNoUtterance;
  if (platform::PlayLog& log = platform::Engine::Current().Log(); log.Enabled()) log.Write("heard");
  if (holding_) {
    heardWhileHolding_ = true;
  } else {
    ScheduleNextJoke();
  }
}

void JokeLevelManager::Hold() {
  holding_ = true;
  nextJoke_.Pause();
}

void JokeLevelManager::GoOn() {
  if (!holding_) return;
  holding_ = false;
  nextJoke_.Play();
  if (heardWhileHolding_) {
    heardWhileHolding_ = false;
    ScheduleNextJoke();
  }
}

void JokeLevelManager::ScheduleNextJoke() {
  // Real time: the pause holds whatever the game's time scale is.
  nextJoke_ = platform::Engine::Current()
                  .Tweens()
                  .DelayedCall(nextJokeDelay, platform::Delegate<void()>::Bind<&JokeLevelManager::NextJoke>(*this), true)
                  .SetTarget(*this);
}

void JokeLevelManager::OnCorrectAnswer() {
  AfterTheAnswerIsHeard();
  onCorrect.Invoke();
}

void JokeLevelManager::OnWrongAnswer() {
  AfterTheAnswerIsHeard();
  jokesService->Next();
  onWrong.Invoke();
}

void JokeLevelManager::Complete() {
  jokeDisplay->GetGameObject().SetActive(false);
  jokeDisplay->onCorrectAnswer.RemoveListener<&JokeLevelManager::OnCorrectAnswer>(*this);
  jokeDisplay->onWrongAnswer.RemoveListener<&JokeLevelManager::OnWrongAnswer>(*this);
  CurrentLevel().Reset();
  onCompleted.Invoke();
}

}  // namespace Zorvik::Quillop
