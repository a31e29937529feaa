#include "framework/flow/game_state_manager.h"

#include "framework/core/service_container.h"

namespace Zorvik {

void GameStateManager::SetState(GameState state) {
  if (state == gameState_) return;
  gameState_ = state;
  onChangeGameState.Invoke(state);
}

void ChangeGameStateAction::Execute() {
  if (auto* manager = ServiceContainer::Instance().GetFromScene<GameStateManager>()) {
    manager->SetState(state);
  }
}

}  // namespace Zorvik
