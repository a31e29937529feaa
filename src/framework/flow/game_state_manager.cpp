#include "framework/flow/game_state_manager.h"

#include <nlohmann/json.hpp>

#include "framework/core/service_container.h"
#include "platform/app/engine.h"

namespace Zorvik {

void GameStateManager::SetState(GameState state) {
  if (state == gameState_) return;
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
