#include "framework/movement/physic_forward_movement.h"

#include <algorithm>

namespace Zorvik {

void PhysicForwardMovement::Start() { timeToMaxVelocity = maxVelocity / acceleration; }

void PhysicForwardMovement::SetMaxVelocity(float velocity) {
  maxVelocity = velocity;
  timeToMaxVelocity = velocity / acceleration;
}

void PhysicForwardMovement::SetAcceleration(float value) { acceleration = std::min(value, maxVelocity); }

platform::Vec3 PhysicForwardMovement::Process(float deltaTime, platform::Vec3) {
  // A ramp of no length (a top speed of 0, or no acceleration set) is already at its top;
  // dividing by it would give no number.
  const bool ramp = timeToMaxVelocity > 0;
  const float u = ramp ? accelerationTime / timeToMaxVelocity : 1.0f;
  if (accelerating_) {
    currentVelocity = accelerationCurve.Evaluate(u) * maxVelocity;
    accelerationTime = ramp ? std::min(accelerationTime + deltaTime, timeToMaxVelocity) : 0.0f;
  } else {
    currentVelocity = slowdownCurve.Evaluate(u) * maxVelocity;
    accelerationTime = std::max(accelerationTime - kSlowdownRate * deltaTime, 0.0f);
  }
  return {0, 0, currentVelocity * deltaTime};
}

}  // namespace Zorvik
