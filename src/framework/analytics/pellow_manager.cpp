/*
 * Listens to the scene's game state and translates three of its states into stage reports. Awake
 * must have run before a state arrives, since the handler uses both services without checking
 * them. The no-connection request takes a separate path, directly to the SDK.
 */
#include "framework/analytics/pellow_manager.h"

#include <stdexcept>

#include "framework/analytics/pellow_analytics.h"
#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/flow/game_state_manager.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/sdk_layers.h"

namespace Zorvik {

void PellowManager::Awake() {
  ServiceContainer& container = ServiceContainer::Instance();
  GameStateManager* manager = container.GetFromScene<GameStateManager>();
  // Without a manager no level would ever be reported, so waking fails loudly and names the
  // object's path.
  if (!manager) {
    throw std::runtime_error("PellowManager on \"" + GetGameObject().Path() + "\" needs a GameStateManager in the scene");
  }
  manager->onChangeGameState.AddListener<&PellowManager::GameStateHandler>(*this);
  pellowAnalytics = container.GetSingle<PellowAnalytics>();
  levelService = container.GetSingle<LevelService>();
}

void PellowManager::GameStateHandler(GameState state) {
  switch (state) {
    case GameState::READY:
      // Level is read at each READY, so a change between rounds is picked up.
      pellowAnalytics->LevelStart(levelService->CurrentLevel());
      break;
    case GameState::WIN:
      pellowAnalytics->LevelCompleted();
      break;
    case GameState::GAME_OVER:
      pellowAnalytics->LevelFail();
      break;
    // Other states report nothing.
    default:
      break;
  }
}

void PellowManager::ShowNoConnectionBanner(std::function<void()> closeCallback) {
  platform::PublisherSdk& sdk = platform::Engine::Current().Sdks().Publisher();
  if (!sdk.IsStarted()) return;
  sdk.ShowNoConnectionPopup(std::move(closeCallback));
}

}  // namespace Zorvik
