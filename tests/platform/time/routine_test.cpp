/*
 * Drives coroutine routines frame by frame and checks when each one resumes, who can stop it and
 * where its exceptions go. A routine is started with an owner, runs up to its first wait, and is
 * then resumed from the scheduler's Tick once that wait is over. The routines write frame numbers
 * or words into vectors owned by the test, which are compared afterwards.
 */
#include "platform/time/routine_scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace platform;

// Records the frame in which the wait ended. The coroutine holds only references, so the vector
// and the clock must live as long as the routine can still be resumed.
Routine GameWait(double seconds, std::vector<std::uint64_t>& done, const Clock& clock) {
  co_await WaitForSeconds{seconds};
  done.push_back(clock.FrameCount());
}

Routine RealWait(double seconds, std::vector<std::uint64_t>& done, const Clock& clock) {
  co_await WaitForSecondsRealtime{seconds};
  done.push_back(clock.FrameCount());
}

class RoutineTest : public ::testing::Test {
 protected:
  // The clock moves first, so that Tick judges the waits by the time of the new frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.BeginFrame(1.0 / 60.0);
      scheduler.Tick();
    }
  }
  Clock clock;
  RoutineScheduler scheduler{clock};
  // Only its address is used, to tell whose routines are whose.
  int owner = 0;
};

struct ScaleCase {
  float timeScale;
  int gameWaitFrame;  // 0: never within the frames played
  int realWaitFrame;
};

class RoutineTimeScale : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineTimeScale, GameWaitsFollowTheScaleAndRealWaitsDoNot) {
  const ScaleCase c = GetParam();
  clock.SetTimeScale(c.timeScale);
  std::vector<std::uint64_t> game, real;
  scheduler.Start(GameWait(1.0, game, clock), &owner);
  scheduler.Start(RealWait(1.0, real, clock), &owner);
  Frames(200);
  if (c.gameWaitFrame == 0) {
    EXPECT_TRUE(game.empty());
  } else {
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0], static_cast<std::uint64_t>(c.gameWaitFrame));
  }
  ASSERT_EQ(real.size(), 1u);
  EXPECT_EQ(real[0], static_cast<std::uint64_t>(c.realWaitFrame));
}

// One second is 60 frames at full scale. At 0.5 game time needs 120 frames for it, and at 0 it
// never gets there in the 200 frames played, while the real wait ends at frame 60 each time.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(ScaleCase{1.0f, 60, 60}, ScaleCase{0.5f, 120, 60},
                                           ScaleCase{0.0f, 0, 60}));

Routine Steps(std::vector<std::string>& journal) {
  journal.push_back("first");
  co_await NextFrame{};
  journal.push_back("second");
  int polls = 0;
  // The condition is first asked in the frame after the wait is reached: "second" comes in frame
  // 1, the polls in frames 2, 3 and 4, and "third" in frame 4. The counter lives in the
  // coroutine's own frame, so the reference stays good while it is suspended.
  co_await WaitUntil{[&polls] { return ++polls == 3; }};
  journal.push_back("third");
}

TEST_F(RoutineTest, RunsToItsFirstWaitWhenStartedThenOneStepAFrame) {
  std::vector<std::string> journal;
  scheduler.Start(Steps(journal), &owner);
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
  Frames(2);
  EXPECT_EQ(journal.size(), 2u);
  Frames(1);
  EXPECT_EQ(journal.back(), "third");
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineTest, StoppingAnOwnerEndsItsRoutinesOnly) {
  std::vector<std::uint64_t> a, b;
  int other = 0;
  scheduler.Start(GameWait(0.1, a, clock), &owner);
  scheduler.Start(GameWait(0.1, b, clock), &other);
  scheduler.StopAll(&owner);
  Frames(30);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.size(), 1u);
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheCallerAndEndsIt) {
  scheduler.Start(Throws(), &owner);
  EXPECT_THROW(Frames(1), std::runtime_error);
  // The exception leaves through Tick, yet the failed routine must already be off the scheduler's
  // list.
  EXPECT_EQ(scheduler.Count(), 0u);
}

}  // namespace
