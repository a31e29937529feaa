#pragma once

#include "framework/movement/movement_controller.h"
#include "platform/physics/force_mode.h"

namespace platform {
class CharacterController;
class Rigidbody;
}  // namespace platform

namespace Zorvik {

// Moves the player through a character controller once per physics step: the displacement
// handed to Move plus a fall that grows by one step length for every step in the air.
class CharacterMovementController : public MovementController {
 public:
  platform::Rigidbody* rigidbody = nullptr;
  platform::CharacterController* characterController = nullptr;
  platform::Vec3 nextMovement;
  float jumpingTime = 0;

  platform::Vec3 Postion() const override;
  platform::Quat Rotation() const override;
  // Replaces the displacement waiting for the next physics step.
  void Move(platform::Vec3 movement) override { nextMovement = movement; }
  void Rotate(platform::Quat rotation) override;
  void AddForce(platform::Vec3 force, platform::ForceMode mode);
  platform::Vec3 Velocity() const;

 protected:
  // Takes the character controller (required) and rigid body of its object.
  void Awake() override;
  void FixedUpdate() override;

 private:
  platform::Rigidbody& Body() const;
};

}  // namespace Zorvik
