#pragma once

#include "platform/core/math.h"
#include "platform/physics/force_mode.h"
#include "platform/scene/component.h"

namespace platform {

class Collider;

// A body moved by the physics step. A kinematic body goes where MovePosition and
// MoveRotation send it and ignores forces and gravity; a dynamic one integrates its velocity
// (gravity, forces, drag) and, when its object has a collider, stops against solid bodies.
class Rigidbody : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  float drag = 0;  // velocity lost per second, as a fraction: v *= 1 / (1 + drag * dt)

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  Vec3 Position() const;
  Quat Rotation() const;

  // Where the body stands after the next physics step; a later call in the same step wins.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  // Ignored by a kinematic body. Takes effect in the next physics step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::FORCE);

  // The physics step's move of this body (called by the physics system).
  void Step(float deltaTime, Vec3 gravity);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MoveDynamic(float deltaTime);

  Vec3 velocity_;
  Vec3 force_;          // summed forces and accelerations (per unit mass) for the step
  Vec3 impulse_;        // summed velocity changes for the step
  Vec3 targetPosition_;
  Quat targetRotation_;
  bool hasTargetPosition_ = false;
  bool hasTargetRotation_ = false;
};

}  // namespace platform
