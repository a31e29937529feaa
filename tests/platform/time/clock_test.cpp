/*
 * Feeds the clock frames of known length and checks how real time turns into scaled game time,
 * fixed steps and a capped frame delta.
 */
#include "platform/time/clock.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
  float timeScale;
  int expectedSteps;  // fixed steps in one second of real time, at 60 frames a second
};

TEST(Clock, FixedStepsFollowGameTime) {
  // Sixty frames make one real second. At scale 0.5 that is half a second of game time and 25
  // steps, so the default step is 0.02 s; at scale 0 game time stands still and no step falls due.
  for (const StepCase c : {StepCase{1.0f, 50}, StepCase{0.5f, 25}, StepCase{0.0f, 0}}) {
    platform::Clock clock;
    clock.SetTimeScale(c.timeScale);
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
      clock.BeginFrame(1.0 / 60.0);
      while (clock.ConsumeFixedStep()) ++steps;
    }
    EXPECT_EQ(steps, c.expectedSteps) << "time scale " << c.timeScale;
    EXPECT_NEAR(clock.RealtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_NEAR(clock.Time(), c.timeScale, 1e-6);
  }
}

TEST(Clock, ALongStallIsCappedInGameTimeButNotInRealTime) {
  platform::Clock clock;
  clock.BeginFrame(5.0);
  EXPECT_NEAR(clock.DeltaTime(), platform::Clock::kMaximumDeltaTime, 1e-6);
  EXPECT_NEAR(clock.RealtimeSinceStartup(), 5.0, 1e-9);
}

TEST(Clock, RefusesNegativeScalesAndSteps) {
  platform::Clock clock;
  EXPECT_THROW(clock.SetTimeScale(-1), std::invalid_argument);
  EXPECT_THROW(clock.SetFixedDeltaTime(0), std::invalid_argument);
}

}  // namespace
