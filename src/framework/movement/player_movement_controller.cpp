/*
 * Collects the movement parts of one object in Awake and, on each physics step, sums their
 * displacements into a single Move on the controller. Parts added to the object after Awake are
 * not picked up. Controller and parts are held as Refs, so each use first checks that they still
 * exist.
 */
#include "framework/movement/player_movement_controller.h"

#include <stdexcept>

#include "framework/movement/movement_composition.h"
#include "framework/movement/movement_controller.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/time/clock.h"

namespace Zorvik {

void PlayerMovementController::Awake() {
  movementController_ = GetGameObject().GetComponent<MovementController>();
  if (!movementController_.Get()) {
    throw std::logic_error("PlayerMovementController on \"" + GetGameObject().Path() +
                           "\" needs a MovementController on the same object");
  }
  movements_.clear();
  for (const auto& component : GetGameObject().Components()) {
    if (auto* movement = dynamic_cast<MovementComposition*>(component.get())) movements_.emplace_back(movement);
  }
  // Runs after the list is filled, so the authored turnOn reaches the compositions; any earlier it
  // would find an empty list.
  SetTurnOn(turnOn);
}

void PlayerMovementController::SetTurnOn(bool on) {
  turnOn = on;
  SetEnabled(on);
  for (const auto& movement : movements_) {
    if (MovementComposition* m = movement.Get()) m->SetEnabled(on);
  }
}

void PlayerMovementController::FixedUpdate() {
  const float step = platform::Engine::Current().GetClock().FixedDeltaTime();
  // Read once, so all compositions work from the same starting position and none sees what the
  // others add.
  const platform::Vec3 position = GetTransform().Position();
  platform::Vec3 sum;
  for (const auto& movement : movements_) {
    if (MovementComposition* m = movement.Get()) sum += m->Process(step, position);
  }
  if (MovementController* controller = movementController_.Get()) controller->Move(sum);
}

}  // namespace Zorvik
