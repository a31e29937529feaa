/*
 * Shows a zone's multiplier as text and, when an object tagged Player enters, stores it through
 * the shared command and may win the level.
 */
#include "framework/economy/multiplier.h"

#include "framework/core/service_container.h"
#include "framework/economy/currency_manager.h"
#include "framework/flow/game_state_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Brimtok {

Multiplier::Multiplier() {
  if (!command) command = ServiceContainer::Instance().GetCommandBySection<ChangeMultiplierCommand>();
}

void Multiplier::Start() {
  if (multiplierText) multiplierText->text = std::to_string(multipler) + "x";
}

void Multiplier::OnTriggerEnter(platform::Collider& other) {
  if (!other.GetGameObject().CompareTag("Player")) return;
  // Stored before the state changes, so code reacting to WIN already finds this multiplier.
  command->Execute(multipler);
  if (winOnTouch) {
    if (auto* manager = ServiceContainer::Instance().GetFromScene<GameStateManager>()) {
      manager->SetState(GameState::WIN);
    }
  }
}

}  // namespace Zorvik::Brimtok
