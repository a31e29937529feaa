#include <gtest/gtest.h>

#include "framework/movement/physic_forward_movement.h"

namespace Zorvik {
namespace {

using platform::AnimationCurve;

// Defaults (top speed 30, acceleration 10: a 3 s ramp) on linear curves.
class PhysicForwardMovementTest : public ::testing::Test {
 protected:
  PhysicForwardMovementTest() {
    motor.accelerationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    motor.slowdownCurve = AnimationCurve::Linear(0, 0, 1, 1);
  }
  float Forward(float dt) { return motor.Process(dt, {7, 7, 7}).z; }

  PhysicForwardMovement motor;
};

TEST_F(PhysicForwardMovementTest, RampsUpFromStandingAndMovesAtTheTopSpeedAtTheTop) {
  EXPECT_FLOAT_EQ(motor.timeToMaxVelocity, 3.0f);
  // The speed of a step comes from the ramp position before the step.
  EXPECT_EQ(Forward(0.02f), 0.0f);
  EXPECT_FLOAT_EQ(motor.accelerationTime, 0.02f);
  EXPECT_NEAR(Forward(0.02f), 0.02f / 3 * 30 * 0.02f, 1e-6f);
  for (int i = 0; i < 200; ++i) Forward(0.02f);
  EXPECT_FLOAT_EQ(motor.accelerationTime, 3.0f);
  const platform::Vec3 step = motor.Process(0.02f, {});
  EXPECT_NEAR(step.z, 0.6f, 1e-5f);
  EXPECT_EQ(step.x, 0);
  EXPECT_EQ(step.y, 0);
  EXPECT_FLOAT_EQ(motor.CurrentVelocity(), 30.0f);
}

TEST_F(PhysicForwardMovementTest, SlowingRunsTheRampBackFifteenTimesFaster) {
  motor.accelerationTime = 3.0f;
  motor.SetAccelerating(false);
  // Read from the slowdown curve at the top, then back 0.3 s.
  EXPECT_NEAR(Forward(0.02f), 0.6f, 1e-5f);
  EXPECT_NEAR(motor.accelerationTime, 2.7f, 1e-5f);
  for (int i = 0; i < 20; ++i) Forward(0.02f);
  EXPECT_EQ(motor.accelerationTime, 0.0f);
  EXPECT_EQ(Forward(0.02f), 0.0f);
}

TEST_F(PhysicForwardMovementTest, TopSpeedAndAccelerationWritesFollowTheirOwnRules) {
  motor.SetAcceleration(50);
  EXPECT_EQ(motor.Acceleration(), 30.0f);
  EXPECT_FLOAT_EQ(motor.timeToMaxVelocity, 3.0f) << "the ramp waits for the next top speed";
  motor.accelerationTime = 2.0f;
  motor.SetMaxVelocity(15);
  EXPECT_FLOAT_EQ(motor.timeToMaxVelocity, 0.5f);
  EXPECT_EQ(motor.MaxVelocity(), 15.0f);
  // The ramp keeps its seconds (past the new end, so the curve holds its top), then clamps.
  EXPECT_NEAR(Forward(0.02f), 15 * 0.02f, 1e-6f);
  EXPECT_FLOAT_EQ(motor.accelerationTime, 0.5f);
}

TEST_F(PhysicForwardMovementTest, ARampOfNoLengthIsAtItsTop) {
  motor.SetMaxVelocity(0);
  EXPECT_EQ(Forward(0.02f), 0.0f);
  motor.maxVelocity = 20;
  motor.timeToMaxVelocity = 0;
  EXPECT_NEAR(Forward(0.02f), 20 * 0.02f, 1e-6f);
  EXPECT_EQ(motor.accelerationTime, 0.0f);
}

}  // namespace
}  // namespace Zorvik
