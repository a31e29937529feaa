/*
 * Runs the movement controllers in a live physics scene and checks where they put their object
 * after a known number of 0.02 s steps. Moves are only requests: a controller stores or schedules
 * them, and the following Steps call carries them out. The character tests share a runner that has
 * already settled on the ground, while the rigid body and gravity tests place their own objects.
 */
#include <gtest/gtest.h>

#include "framework/movement/character_movement_controller.h"
#include "framework/movement/gravity.h"
#include "framework/movement/movement_composition.h"
#include "framework/movement/player_movement_controller.h"
#include "framework/movement/rigibody_movement_controller.h"
#include "movement_test_support.h"
#include "platform/app/engine.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/physics_system.h"

namespace Zorvik {
namespace {

using movement_testing::ExpectNear;
using platform::Vec3;

// Contributes a fixed displacement, and notes the position it was shown.
class FixedStep : public MovementComposition {
 public:
  Vec3 step;
  Vec3 seenPosition;
  float seenDelta = 0;
  Vec3 Process(float deltaTime, Vec3 currentPosition) override {
    seenDelta = deltaTime;
    seenPosition = currentPosition;
    return step;
  }
};

// A runner on a character controller over a wide ground whose top is at y = 0.
class CharacterMovementTest : public movement_testing::MovementTest {
 protected:
  // The character controller goes on before CharacterMovementController, which throws when it is
  // missing. The ground box is 1 high and centred at -0.5, which puts its top at 0.
  void SetUp() override {
    MovementTest::SetUp();
    ground = &Object("Ground", {0, -0.5f, 0});
    Add<platform::BoxCollider>(*ground, [](platform::BoxCollider& box) { box.size = {100, 1, 100}; });
    player = &Object("Player", {0, 1.1f, 0});
    controller = &Add<platform::CharacterController>(*player);
    // Kinematic keeps gravity and forces off the body, so the movement controller alone decides
    // where the player goes.
    Add<platform::Rigidbody>(*player, [](platform::Rigidbody& body) { body.isKinematic = true; });
    movement = &Add<CharacterMovementController>(*player);
    Steps(10);  // settles on the ground
  }
  float Y() const { return player->GetTransform().Position().y; }

  platform::GameObject* ground = nullptr;
  platform::GameObject* player = nullptr;
  platform::CharacterController* controller = nullptr;
  CharacterMovementController* movement = nullptr;
};

TEST_F(CharacterMovementTest, TheFallTermIsOneStepOnTheGroundAndGrowsByAStepInTheAir) {
  ASSERT_TRUE(controller->isGrounded());
  EXPECT_FLOAT_EQ(movement->jumpingTime, 0.02f);
  // Taking the ground away starts a fall without moving the player.
  ground->SetActive(false);
  float before = Y();
  for (int step = 0; step <= 10; ++step) {
    // Each step drops the player by jumpingTime itself: 0.02 on the first, 0.04 on the second and
    // 0.22 on the eleventh, which is the value checked after the loop.
    Steps(1);
    // The step that leaves the ground still falls by one step length.
    EXPECT_NEAR(before - Y(), 0.02f * static_cast<float>(step + 1), 1e-4f) << "step " << step;
    before = Y();
  }
  EXPECT_NEAR(movement->jumpingTime, 0.22f, 1e-5f);
}

TEST_F(CharacterMovementTest, OnlyTheLastMoveBeforeAStepCounts) {
  movement->Move({1, 0, 0});
  // The second call replaces the first; if moves were added up, x would change by 1.
  movement->Move({0, 0, 0.25f});
  const Vec3 before = player->GetTransform().Position();
  Steps(1);
  ExpectNear(player->GetTransform().Position() - before, {0, 0, 0.25f}, 1e-3f);
  // A stored move is used once and then cleared, so the next step leaves z where it is.
  EXPECT_EQ(movement->nextMovement, (Vec3{}));
  Steps(1);
  EXPECT_NEAR(player->GetTransform().Position().z, before.z + 0.25f, 1e-3f);
}

TEST_F(CharacterMovementTest, ThePlayerControllerSumsItsCompositionsInOrderWhileTurnedOn) {
  // The compositions are added first, and the controller, added after them, reports two and has
  // them switched off.
  auto& forward = Add<FixedStep>(*player, [](FixedStep& s) { s.step = {0, 0, 0.3f}; });
  auto& side = Add<FixedStep>(*player, [](FixedStep& s) { s.step = {0.1f, 0, 0}; });
  auto& player_controller = Add<PlayerMovementController>(*player);
  // Not authored on: it and its compositions are off; the fall term still runs.
  EXPECT_FALSE(player_controller.Enabled());
  EXPECT_FALSE(forward.Enabled());
  EXPECT_EQ(player_controller.MovementCount(), 2u);
  const Vec3 start = player->GetTransform().Position();
  // Three steps with the controller off must leave the player in place, though both compositions
  // have a step to give.
  Steps(3);
  ExpectNear(player->GetTransform().Position(), start, 1e-3f);
  player_controller.SetTurnOn(true);
  EXPECT_TRUE(side.Enabled());
  // A composition switched off on its own still contributes.
  side.SetEnabled(false);
  Steps(2);
  // One step to store the sum, one more for the controller to apply it (it runs first).
  EXPECT_NEAR(player->GetTransform().Position().z - start.z, 0.3f, 1e-3f);
  EXPECT_NEAR(player->GetTransform().Position().x - start.x, 0.1f, 1e-3f);
  EXPECT_FLOAT_EQ(forward.seenDelta, 0.02f);
  // Both compositions are shown the same position; the second does not see the first one's step
  // added.
  EXPECT_FLOAT_EQ(side.seenPosition.z, forward.seenPosition.z);
}

TEST_F(CharacterMovementTest, RotationForcesAndVelocityGoThroughTheRigidBody) {
  auto& body = *player->GetComponent<platform::Rigidbody>();
  // A kinematic body would ignore the force, and gravity would add a y part to the velocity.
  body.isKinematic = false;
  body.useGravity = false;
  // VELOCITY_CHANGE leaves mass out, so a force of 4 becomes a speed of 4.
  movement->AddForce({0, 0, 4}, platform::ForceMode::VELOCITY_CHANGE);
  movement->Rotate(platform::Quat::Euler({0, 90, 0}));
  Steps(1);
  EXPECT_NEAR(movement->Velocity().z, 4, 1e-5f);
  ExpectNear(movement->Rotation() * Vec3::Forward(), Vec3::Right(), 1e-5f);
  EXPECT_EQ(movement->Postion(), player->GetTransform().Position());
}

TEST_F(CharacterMovementTest, MissingPartsAreErrors) {
  // The check runs while the component is being added, so Add itself throws.
  EXPECT_THROW(Add<CharacterMovementController>(Object("Bare1")), std::logic_error);
  EXPECT_THROW(Add<PlayerMovementController>(Object("Bare2")), std::logic_error);
  EXPECT_THROW(Add<RigibodyMovementController>(Object("Bare3")), std::logic_error);
  // A character controller without a rigid body moves but cannot report one.
  auto& noBody = Add<CharacterMovementController>(
      [&]() -> platform::GameObject& {
        platform::GameObject& object = Object("NoBody");
        Add<platform::CharacterController>(object);
        return object;
      }());
  EXPECT_THROW(noBody.Velocity(), std::logic_error);
}

using RigibodyMovementTest = movement_testing::MovementTest;

// Each move is measured from the position the body has now, so the second replaces the first: z
// ends at 2, not 3. Covering 2 units in 0.02 s gives the velocity of 100.
TEST_F(RigibodyMovementTest, EachMoveIsAKinematicMoveFromTheCurrentPosition) {
  platform::GameObject& player = Object("Player", {1, 0, 0});
  auto& body = Add<platform::Rigidbody>(player, [](platform::Rigidbody& b) { b.isKinematic = true; });
  auto& movement = Add<RigibodyMovementController>(player);
  movement.Move({0, 0, 1});
  movement.Move({0, 0, 2});
  Steps(1);
  ExpectNear(movement.Postion(), {1, 0, 2}, 1e-6f);
  ExpectNear(movement.Velocity(), {0, 0, 100}, 1e-3f);
  ExpectNear(body.Position(), {1, 0, 2}, 1e-6f);
  movement.Rotate(platform::Quat::Euler({0, 180, 0}));
  Steps(1);
  ExpectNear(movement.Rotation() * Vec3::Forward(), {0, 0, -1}, 1e-5f);
}

using GravityTest = movement_testing::MovementTest;

TEST_F(GravityTest, SetsTheWorldsGravityWhenCreatedAndOnRequest) {
  // The vector is set in the setup callback, before the component starts, and the world has it as
  // soon as Add returns.
  auto& gravity = Add<Gravity>(Object("World"), [](Gravity& g) { g.gravity = {1, -3, 2}; });
  auto& physics = engine.Engine().Physics();
  EXPECT_EQ(physics.Gravity(), (Vec3{1, -3, 2}));
  // The single number replaces the whole vector: x and z drop from 1 and 2 to 0.
  gravity.ChangeGravity(-20);
  EXPECT_EQ(physics.Gravity(), (Vec3{0, -20, 0}));
  // A falling body follows it.
  auto& body = Add<platform::Rigidbody>(Object("Stone", {0, 10, 0}));
  Steps(1);
  // One step of 0.02 s at -20 gives -0.4.
  EXPECT_NEAR(body.Velocity().y, -0.4f, 1e-5f);
}

}  // namespace
}  // namespace Zorvik
