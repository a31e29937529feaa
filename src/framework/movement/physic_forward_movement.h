#pragma once

#include "framework/movement/i_motor.h"
#include "framework/movement/movement_composition.h"
#include "platform/animation/animation_curve.h"

namespace Zorvik {

// Forward running: a ramp of timeToMaxVelocity seconds, walked up while accelerating and 15
// times faster back down while not; the curves turn the ramp position (0 to 1) into a
// fraction of the top speed.
class PhysicForwardMovement : public MovementComposition, public IMotor {
 public:
  // How much faster the ramp runs back than up.
  static constexpr float kSlowdownRate = 15;

  float maxVelocity = 30;
  float acceleration = 10;
  platform::AnimationCurve accelerationCurve;
  platform::AnimationCurve slowdownCurve;
  float currentVelocity = 0;
  float timeToMaxVelocity = maxVelocity / acceleration;
  float accelerationTime = 0;

  float MaxVelocity() const override { return maxVelocity; }
  // Also sets the ramp length for the new speed.
  void SetMaxVelocity(float velocity) override;
  float Acceleration() const { return acceleration; }
  // Takes at most maxVelocity; the ramp length stays until the next top speed or start.
  void SetAcceleration(float value);
  float CurrentVelocity() const { return currentVelocity; }
  bool Accelerating() const { return accelerating_; }
  void SetAccelerating(bool accelerating) { accelerating_ = accelerating; }

  // The speed comes from the ramp position before this step moves it.
  platform::Vec3 Process(float deltaTime, platform::Vec3 currentPosition) override;

 protected:
  void Start() override;

 private:
  bool accelerating_ = true;
};

}  // namespace Zorvik
