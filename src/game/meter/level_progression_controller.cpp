#include "game/meter/level_progression_controller.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/flow/game_state_manager.h"
#include "game/show/joke_level_manager.h"
#include "game/show/joke_level_recipe.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/app/play_log.h"

namespace Zorvik::Quillop {

void LevelProgressionController::Awake() {
  amountOfJokes = jokeLevelManager->CurrentLevel().AmountOfJokes();
  jokeLevelManager->onCorrect.AddListener<&LevelProgressionController::OnCorrect>(*this);
  jokeLevelManager->onWrong.AddListener<&LevelProgressionController::OnWrong>(*this);
  jokeLevelManager->onCompleted.AddListener<&LevelProgressionController::OnCompleted>(*this);
}

void LevelProgressionController::SetCurrent(float value) {
  current = value;
  if (platform::PlayLog& log = platform::Engine::Current().Log(); log.Enabled()) {
    log.Write("meter", {{"value", value}});
  }
  if (OnChangeValue.HasSubscribers()) OnChangeValue.Raise(value);
}

void LevelProgressionController::OnCorrect() { SetCurrent(current + 1.0f / static_cast<float>(amountOfJokes)); }

void LevelProgressionController::OnWrong() {
  SetCurrent(current + wrongIncrement * (1.0f / static_cast<float>(amountOfJokes)));
}

void LevelProgressionController::OnCompleted() {
  int stars = 1;
  if (current >= percentageThreeStars) {
    onCompletedWithThreeStars.Invoke();
    stars = 3;
  } else if (current >= percentageTwoStars) {
    onCompletedWithtwoStars.Invoke();
    stars = 2;
  } else {
    onCompletedWithOneStar.Invoke();
  }
  const int coins = stars * bucksPerStar;
  ServiceContainer::Instance().GetSingleBySection<CoinService>()->SetCoins(coins);
  if (platform::PlayLog& log = platform::Engine::Current().Log(); log.Enabled()) {
    log.Write("stars", {{"stars", stars}, {"coins", coins}});
  }
  gameStateManager->SetState(GameState::WIN);
}

}  // namespace Zorvik::Quillop
