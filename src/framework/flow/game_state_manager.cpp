/*
 * Keeps the current phase and, on a real change, logs it and notifies the listeners.
 */
#include "framework/flow/game_state_manager.h"

#include <nlohmann/json.hpp>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "platform/app/engine.h"
#include "platform/app/play_log.h"

namespace Zorvik {

void GameStateManager::Awake() {
  platform::Engine& engine = platform::Engine::Current();
  if (engine.HasStore()) engine.Log().SetLevel(ServiceContainer::Instance().GetSingle<LevelService>()->CurrentLevel());
}

void GameStateManager::SetState(GameState state) {
  if (state == gameState_) return;
  // Stored before the notification, so a listener that asks for the phase sees the new one, and a
  // listener that sets the same phase again ends at the test above instead of recursing.
  gameState_ = state;
  if (platform::PlayLog& log = platform::Engine::Current().Log(); log.Enabled()) {
    log.Write("state", {{"state", platform::EnumName(state)}});
  }
  onChangeGameState.Invoke(state);
}

void ChangeGameStateAction::Execute() {
  if (auto* manager = ServiceContainer::Instance().GetFromScene<GameStateManager>()) {
    manager->SetState(state);
  }
}

}  // namespace Zorvik
