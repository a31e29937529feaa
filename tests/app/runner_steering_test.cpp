#include "app/bot/runner_steering.h"

#include <gtest/gtest.h>

#include "platform/data/register_platform.h"
#include "support/test_engine.h"
#include "platform/input/pointer_input.h"

namespace {

using quillop::app::RunnerSteering;

// A player at the level's middle with an obstacle right ahead; a gate (a trigger) ahead of
// the clear lane on the left.
constexpr const char* kLane = R"({"name": "lane", "objects": [
  {"name": "Player", "tag": "Player", "position": [0, 0, 0]},
  {"name": "Rock", "tag": "BadObject", "position": [0, 0.5, 6], "components": [{"type": "BoxCollider", "fields": {"size": [3, 2, 1]}}]},
  {"name": "Right Rock", "tag": "BadObject", "position": [3, 0.5, 9], "components": [{"type": "BoxCollider", "fields": {"size": [3, 2, 1]}}]},
  {"name": "Gate", "position": [-3, 0.5, 4], "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 1], "isTrigger": true}}]}]})";

float PointerXAfter(RunnerSteering::Mode mode, int frames) {
  testing_support::TestEngine engine{platform::RegisterPlatformTypes};
  platform::Scene& scene = engine.LoadScene("lane", kLane);
  engine.Frames(1);
  RunnerSteering steering(mode);
  for (int i = 0; i < frames; ++i) steering.Tick(engine.Engine(), scene);
  EXPECT_TRUE(engine.Engine().Pointer().Held()) << "the finger stays down while it steers";
  return engine.Engine().Pointer().Position().x;
}

TEST(RunnerSteering, StraightNeverMovesTheFingerAndAvoidDragsTowardsTheClearLane) {
  const float centre = 540 * 0.5f;
  EXPECT_FLOAT_EQ(PointerXAfter(RunnerSteering::Mode::STRAIGHT, 10), centre);
  // The rock blocks the middle and the right; the left lane holds only a gate, which does
  // not count as in the way.
  EXPECT_LT(PointerXAfter(RunnerSteering::Mode::AVOID, 10), centre - 20);
}

// A rock whose edge sits just left of the player's centre: a ray down the middle passes it,
// the body's right flank would not.
constexpr const char* kFlank = R"({"name": "flank", "objects": [
  {"name": "Player", "tag": "Player", "position": [0.7, 0, 0]},
  {"name": "Rock", "tag": "BadObject", "position": [-0.5, 0.5, 6], "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 1]}}]}]})";

TEST(RunnerSteering, AvoidKeepsTheWholeBodyClearNotOnlyItsCentre) {
  testing_support::TestEngine engine{platform::RegisterPlatformTypes};
  platform::Scene& scene = engine.LoadScene("flank", kFlank);
  engine.Frames(1);
  RunnerSteering steering(RunnerSteering::Mode::AVOID);
  for (int i = 0; i < 10; ++i) steering.Tick(engine.Engine(), scene);
  EXPECT_GT(engine.Engine().Pointer().Position().x, 540 * 0.5f + 20) << "drags right, away from the rock";
}

// The way ahead is blocked but for the far left; the left is reached past a rock that may still
// be alongside the body.
std::string Sidestep(bool rockAlongside) {
  std::string objects = R"({"name": "Player", "tag": "Player", "position": [0.8, 0, 0]},
    {"name": "Ahead", "tag": "BadObject", "position": [1.5, 0.5, 6], "components": [{"type": "BoxCollider", "fields": {"size": [5, 2, 1]}}]})";
  if (rockAlongside) {
    objects += R"(, {"name": "Alongside", "tag": "BadObject", "position": [-1, 0.5, 0.5],
      "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 1]}}]})";
  }
  return R"({"name": "sidestep", "objects": [)" + objects + "]}";
}

TEST(RunnerSteering, AvoidWaitsForAnObstacleAlongsideToPassBeforeSteppingAcross) {
  struct Case {
    bool rockAlongside;
    bool dragsLeft;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    testing_support::TestEngine engine{platform::RegisterPlatformTypes};
    platform::Scene& scene = engine.LoadScene("sidestep", Sidestep(c.rockAlongside));
    engine.Frames(1);
    RunnerSteering steering(RunnerSteering::Mode::AVOID);
    for (int i = 0; i < 10; ++i) steering.Tick(engine.Engine(), scene);
    const float x = engine.Engine().Pointer().Position().x;
    if (c.dragsLeft) {
      EXPECT_LT(x, 540 * 0.5f - 20) << "nothing alongside: it steps across at once";
    } else {
      EXPECT_FLOAT_EQ(x, 540 * 0.5f) << "the rock alongside holds it in its lane";
    }
  }
}

}  // namespace
