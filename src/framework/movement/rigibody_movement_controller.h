#pragma once

#include "framework/movement/movement_controller.h"
#include "platform/physics/force_mode.h"

namespace platform {
class Rigidbody;
}

namespace Zorvik {

// Moves the player as a rigid body: each Move is a kinematic move by the displacement.
class RigibodyMovementController : public MovementController {
 public:
  platform::Rigidbody* rigidbody = nullptr;

  platform::Vec3 Postion() const override;
  platform::Quat Rotation() const override;
  void Move(platform::Vec3 movement) override;
  void Rotate(platform::Quat rotation) override;
  void AddForce(platform::Vec3 force, platform::ForceMode mode);
  platform::Vec3 Velocity() const;

 protected:
  // Takes the rigid body of its object, which it needs.
  void Awake() override;
};

}  // namespace Zorvik
