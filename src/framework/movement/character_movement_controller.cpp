/*
 * Applies the displacement stored by Move during the physics step, together with a downward fall,
 * through the CharacterController. Pose, force and velocity calls go to the Rigidbody instead,
 * which may be absent until one of them is used. Awake must have succeeded before FixedUpdate,
 * which uses characterController without a check.
 */
#include "framework/movement/character_movement_controller.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/time/clock.h"

namespace Zorvik {

void CharacterMovementController::Awake() {
  rigidbody = GetGameObject().GetComponent<platform::Rigidbody>();
  characterController = GetGameObject().GetComponent<platform::CharacterController>();
  if (!characterController) {
    throw std::logic_error("CharacterMovementController on \"" + GetGameObject().Path() +
                           "\" needs a CharacterController on the same object");
  }
}

platform::Rigidbody& CharacterMovementController::Body() const {
  if (!rigidbody) {
    throw std::logic_error("CharacterMovementController on \"" + GetGameObject().Path() +
                           "\" has no Rigidbody on its object");
  }
  return *rigidbody;
}

platform::Vec3 CharacterMovementController::Postion() const { return Body().Position(); }
platform::Quat CharacterMovementController::Rotation() const { return Body().Rotation(); }
void CharacterMovementController::Rotate(platform::Quat rotation) { Body().MoveRotation(rotation); }
void CharacterMovementController::AddForce(platform::Vec3 force, platform::ForceMode mode) {
  Body().AddForce(force, mode);
}
platform::Vec3 CharacterMovementController::Velocity() const { return Body().Velocity(); }

void CharacterMovementController::FixedUpdate() {
  const float step = platform::Engine::Current().GetClock().FixedDeltaTime();
  // A grounded step still pushes down by one step length. With a step of 0.02, the first three
  // airborne steps after it move down 0.04, 0.06 and 0.08.
  jumpingTime = characterController->isGrounded() ? step : jumpingTime + step;
  characterController->Move(nextMovement + platform::Vec3{0, -jumpingTime, 0});
  // Cleared so that one Move is applied once; without a new one, the next step only falls.
  nextMovement = {};
}

}  // namespace Zorvik
