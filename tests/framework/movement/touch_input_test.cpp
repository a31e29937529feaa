#include <gtest/gtest.h>

#include "framework/core/service_container.h"
#include "framework/movement/on_touch_action.h"
#include "framework/movement/physic_horizontal_movement.h"
#include "framework/movement/touch_input_manager.h"
#include "movement_test_support.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/input/pointer_input.h"
#include "platform/render/screen.h"

namespace Zorvik {
namespace {

using platform::Vec2;

// A 1080 × 1920 screen and the scene's touch input.
class TouchInputTest : public movement_testing::MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    engine.Engine().GetScreen().width = 1080;
    engine.Engine().GetScreen().height = 1920;
    input = &Add<TouchInputManager>(Object("Input"));
    engine.Frames(1);
  }
  platform::PointerInput& Pointer() { return engine.Engine().Pointer(); }

  TouchInputManager* input = nullptr;
};

TEST_F(TouchInputTest, APressStartsAtZeroAndAHeldFingerGivesTheLastFramesMovement) {
  Pointer().Press({500, 900});
  engine.Frames(1);
  EXPECT_EQ(input->Delta(), (Vec2{0, 0}));
  Pointer().Move({608, 900});
  engine.Frames(1);
  EXPECT_NEAR(input->Horizontal(), 0.1f, 1e-6f);
  EXPECT_EQ(input->Vertical(), 0.0f);
  EXPECT_EQ(input->Direction(), (Vec2{1, 0}));
  // Held still: no delta, no direction, and a constant distance from the start.
  engine.Frames(1);
  EXPECT_EQ(input->Delta(), (Vec2{0, 0}));
  EXPECT_EQ(input->Direction(), (Vec2{0, 0}));
  EXPECT_NEAR(input->DeltaSinceStartTouch().x, 0.1f, 1e-6f);
  engine.Frames(3);
  EXPECT_NEAR(input->DeltaSinceStartTouch().x, 0.1f, 1e-6f);
  // A resize takes effect at the next read.
  engine.Engine().GetScreen().width = 540;
  EXPECT_NEAR(input->DeltaSinceStartTouch().x, 0.2f, 1e-6f);
}

TEST_F(TouchInputTest, AfterReleaseTheDeltaIsZeroAndTheStartStays) {
  Pointer().Press({540, 960});
  engine.Frames(1);
  Pointer().Move({600, 1000});
  Pointer().Release({600, 1000});
  engine.Frames(1);
  EXPECT_EQ(input->Delta(), (Vec2{0, 0}));
  EXPECT_NEAR(input->DeltaSinceStartTouch().x, -0.5f, 1e-6f);
  EXPECT_NEAR(input->DeltaSinceStartTouch().y, -0.5f, 1e-6f);
  engine.Frames(2);
  EXPECT_NEAR(input->DeltaSinceStartTouch().x, -0.5f, 1e-6f);
}

TEST_F(TouchInputTest, APressAndReleaseInOneFrameIsAPress) {
  Pointer().Press({100, 100});
  engine.Frames(1);
  Pointer().Release({100, 100});
  engine.Frames(1);
  Pointer().Press({300, 200});
  Pointer().Release({300, 200});
  engine.Frames(1);
  // Case 1 took the frame: all three positions at the tap, not zeroed by the release.
  EXPECT_EQ(input->startMousePosition, (Vec2{300, 200}));
  EXPECT_EQ(input->currentMousePosition, (Vec2{300, 200}));
  EXPECT_EQ(input->lastMousePosition, (Vec2{300, 200}));
}

TEST_F(TouchInputTest, EnablingAgainStartsAFreshPressWhileHeld) {
  Pointer().Press({100, 100});
  engine.Frames(1);
  Pointer().Move({200, 100});
  engine.Frames(1);
  input->SetEnabled(false);
  input->SetEnabled(true);
  Pointer().Move({400, 100});
  engine.Frames(1);
  EXPECT_EQ(input->Delta(), (Vec2{0, 0}));
  EXPECT_EQ(input->startMousePosition, (Vec2{400, 100}));
}

TEST_F(TouchInputTest, AnEmptyScreenGivesNoDeltaRatherThanNoNumber) {
  input->currentMousePosition = {10, 10};
  engine.Engine().GetScreen().width = 0;
  EXPECT_EQ(input->Horizontal(), 0.0f);
}

struct SteerCase {
  float x;          // where the player stands
  float fingerPx;   // finger movement in the last frame, pixels of 1080
  float expected;   // sideways step
};

void PrintTo(const SteerCase& c, std::ostream* out) { *out << "x " << c.x << ", finger " << c.fingerPx << " px"; }

class SteeringTest : public TouchInputTest, public ::testing::WithParamInterface<SteerCase> {};

// Defaults: velocity 10, sensibility 10, limit 5; 0.02 s steps.
TEST_P(SteeringTest, StepsInsideTheLimitAndDropsAWholeStepThatWouldReachIt) {
  auto& steer = Add<PhysicHorizontalMovement>(Object("Player"));
  engine.Frames(1);
  input->lastMousePosition = {500, 0};
  input->currentMousePosition = {500 + GetParam().fingerPx, 0};
  const platform::Vec3 step = steer.Process(0.02f, {GetParam().x, 3, 9});
  EXPECT_NEAR(step.x, GetParam().expected, 1e-6f);
  EXPECT_EQ(step.y, 0);
  EXPECT_EQ(step.z, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SteeringTest,
                         ::testing::Values(SteerCase{0, 10.8f, 0.02f}, SteerCase{0, -10.8f, -0.02f},
                                           SteerCase{4.97f, 10.8f, 0.02f}, SteerCase{4.99f, 10.8f, 0},
                                           SteerCase{4.98f, 10.8f, 0},  // lands on the limit
                                           SteerCase{-4.99f, -10.8f, 0}, SteerCase{4.99f, -10.8f, -0.02f},
                                           SteerCase{9, -10.8f, 0}));  // outside: stays out

TEST_F(TouchInputTest, SteeringSwitchedOffOrWithoutInputIsSafe) {
  auto& steer = Add<PhysicHorizontalMovement>(Object("Player"));
  engine.Frames(1);
  input->lastMousePosition = {500, 0};
  input->currentMousePosition = {600, 0};
  steer.SetCanMove(false);
  EXPECT_EQ(steer.Process(0.02f, {}), (platform::Vec3{}));
  steer.SetCanMove(true);
  steer.inputManager = nullptr;
  EXPECT_THROW(steer.Process(0.02f, {}), std::logic_error);
}

// Counts the taps the scene binds.
class TapCounter : public platform::Component {
 public:
  int taps = 0;
  void Tap() { ++taps; }
};

// A camera at the origin looking along +z, a target on layer 8 ahead of it.
class OnTouchActionTest : public TouchInputTest {
 protected:
  void SetUp() override {
    TouchInputTest::SetUp();
    platform::GameObject& eye = Object("Eye");
    eye.SetTag("MainCamera");
    Add<platform::Camera>(eye);
    target = &Object("Target", {0, 0, 10});
    target->SetLayer(8);
    Add<platform::BoxCollider>(*target);
    action = &Add<OnTouchAction>(*target);
    counter = &Add<TapCounter>(*target);
    action->action.AddListener<&TapCounter::Tap>(*counter);
  }
  void TapCentre() {
    Pointer().Press({540, 960});
    engine.Frames(1);
    Pointer().Release({540, 960});
    engine.Frames(1);
  }

  platform::GameObject* target = nullptr;
  OnTouchAction* action = nullptr;
  TapCounter* counter = nullptr;
};

TEST_F(OnTouchActionTest, ATapOnTheObjectFiresOncePerPress) {
  TapCentre();
  EXPECT_EQ(counter->taps, 1);
  Pointer().Press({540, 960});
  engine.Frames(3);
  EXPECT_EQ(counter->taps, 2) << "holding is not tapping again";
  Pointer().Release({540, 960});
  engine.Frames(1);
  // A tap beside it misses.
  Pointer().Press({10, 10});
  engine.Frames(1);
  EXPECT_EQ(counter->taps, 2);
}

struct Blocker {
  const char* name;
  bool child;   // a child of the target, else a separate object
  int layer;
  int taps;
};

void PrintTo(const Blocker& b, std::ostream* out) { *out << b.name; }

class OnTouchBlockerTest : public OnTouchActionTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(OnTouchBlockerTest, OnlyAHitOnTheObjectsOwnColliderOnItsLayerCounts) {
  platform::GameObject& blocker = scene->CreateObject("Blocker", GetParam().child ? &target->GetTransform() : nullptr);
  blocker.GetTransform().SetPosition({0, 0, 5});
  blocker.SetLayer(GetParam().layer);
  Add<platform::BoxCollider>(blocker);
  TapCentre();
  EXPECT_EQ(counter->taps, GetParam().taps);
}

INSTANTIATE_TEST_SUITE_P(Blockers, OnTouchBlockerTest,
                         ::testing::Values(Blocker{"ChildInFront", true, 8, 0}, Blocker{"SameLayerInFront", false, 8, 0},
                                           Blocker{"OtherLayerInFront", false, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zorvik
