/*
 * Forwards pose, movement, force and velocity calls straight to the Rigidbody found in Awake. No
 * displacement is stored between calls, unlike in CharacterMovementController, which holds it
 * until its own physics step. The methods use rigidbody without a check, so Awake must have
 * succeeded first.
 */
#include "framework/movement/rigibody_movement_controller.h"

#include <stdexcept>

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

void RigibodyMovementController::Awake() {
  rigidbody = GetGameObject().GetComponent<platform::Rigidbody>();
  if (!rigidbody) {
    throw std::logic_error("RigibodyMovementController on \"" + GetGameObject().Path() +
                           "\" needs a Rigidbody on the same object");
  }
}

platform::Vec3 RigibodyMovementController::Postion() const { return rigidbody->Position(); }
platform::Quat RigibodyMovementController::Rotation() const { return rigidbody->Rotation(); }
void RigibodyMovementController::Move(platform::Vec3 movement) {
  // MovePosition takes a target, not an offset: from x = 2, a displacement of 0.5 asks for 2.5.
  rigidbody->MovePosition(rigidbody->Position() + movement);
}
void RigibodyMovementController::Rotate(platform::Quat rotation) { rigidbody->MoveRotation(rotation); }
void RigibodyMovementController::AddForce(platform::Vec3 force, platform::ForceMode mode) {
  rigidbody->AddForce(force, mode);
}
platform::Vec3 RigibodyMovementController::Velocity() const { return rigidbody->Velocity(); }

}  // namespace Zorvik
