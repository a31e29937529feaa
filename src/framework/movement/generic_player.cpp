/*
 * Turns contact with a tagged object into death, and passes the death on to the animation, the
 * game state and the listeners.
 */
#include "framework/movement/generic_player.h"

#include "framework/core/service_container.h"
#include "framework/flow/game_state_manager.h"
#include "framework/movement/animator_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

void GenericPlayer::Die() {
  if (animatorController) animatorController->SetState("Fall");
  // Looked up on each death rather than kept, so no manager pointer is held between deaths.
  if (auto* manager = ServiceContainer::Instance().GetFromScene<GameStateManager>()) {
    manager->SetState(GameState::GAME_OVER);
  }
  OnDie.Raise();
}

void GenericPlayer::OnCollisionEnter(platform::Collider& other) {
  if (other.GetGameObject().CompareTag(BadObjectTag)) Die();
}

void GenericPlayer::OnTriggerEnter(platform::Collider& other) {
  if (other.GetGameObject().CompareTag(BadObjectTag)) Die();
}

}  // namespace Zorvik
