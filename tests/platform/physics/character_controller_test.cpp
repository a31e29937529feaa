/*
 * Moves a character capsule through small scenes and checks where it ends up, whether it is
 * grounded and which contacts it reports. Move shifts the capsule at once, while contacts are
 * delivered by a physics step, so tests that look at the journal pair each Move with Steps(1).
 * Most moves carry a small downward part, as gravity would give, which keeps the capsule on the
 * ground. Expected positions allow for the skin, the gap the controller keeps between itself and a
 * surface.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/physics/character_controller.h"
#include "scene_physics_support.h"

namespace platform::test {
namespace {

using Journal = std::vector<std::string>;

// A capsule 2 high and 1 wide standing just above a wide ground whose top is at y = 0.
class CharacterControllerTest : public ScenePhysicsTest {
 protected:
  void SetUp() override {
    ScenePhysicsTest::SetUp();
    // The ground is 1 thick and centred at -0.5, so its top is at 0. The hero's centre at 1.2
    // leaves its feet 0.2 above that.
    GameObject& ground = Object("Ground", {0, -0.5f, 0});
    Box(ground, {100, 1, 100});
    hero = &Object("Hero", {0, 1.2f, 0});
    controller = &Add<CharacterController>(*hero);
    Add<ContactLog>(*hero);
  }

  // Falls onto the ground, then clears the journal.
  void Land() {
    // Offers a fall of 20 * 0.1 = 2, far more than the 0.2 to the ground.
    for (int i = 0; i < 20; ++i) controller->Move({0, -0.1f, 0});
    // The step delivers the contact with the ground, so that the clear below removes it and tests
    // start with an empty journal.
    Steps(1);
    ContactLog::Journal().clear();
  }

  Vec3 Position() const { return hero->GetTransform().Position(); }

  GameObject* hero = nullptr;
  CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndStandsASkinAboveIt) {
  // One move covers 0.1 of the 0.2 gap, so the hero is still in the air.
  controller->Move({0, -0.1f, 0});
  EXPECT_FALSE(controller->isGrounded());
  Land();
  EXPECT_TRUE(controller->isGrounded());
  // Half the capsule's height is 1, and the skin comes on top.
  EXPECT_NEAR(Position().y, 1.0f + controller->skinWidth, 0.01f);
  // Standing still under a fall term keeps it there and grounded.
  for (int i = 0; i < 10; ++i) controller->Move({0, -0.02f, 0});
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(Position().y, 1.0f + controller->skinWidth, 0.01f);
  // Walking off the ground's edge is a fall.
  hero->GetTransform().SetPosition({0, 1.1f, 49.9f});
  // The ground ends at z = 50. The move ends at 50.9, so even the back of the capsule, at 50.4,
  // has left it.
  controller->Move({0, -0.02f, 1});
  EXPECT_FALSE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, TheGroundIsOneSolidContactWhileItStandsOnIt) {
  const auto walk = [&](Vec3 move, int steps) {
    for (int i = 0; i < steps; ++i) {
      controller->Move(move);
      Steps(1);
    }
  };
  // Starts in the air without Land, so the first contact with the ground is in the journal.
  walk({0.1f, -0.02f, 0}, 30);
  EXPECT_EQ(ContactLog::Journal(), Journal{"Hero.CollisionEnter:Ground"});
  // Up in the air the pair parts; landing again is a new contact.
  walk({0, 0.5f, 0}, 2);
  // Falls up to 2 after rising 1, which is sure to reach the ground again.
  walk({0, -0.5f, 0}, 4);
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Hero.CollisionEnter:Ground", "Hero.CollisionEnter:Ground"}));
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItRunsIntoAtAnAngle) {
  Land();
  GameObject& wall = Object("Wall", {2.5f, 2, 0});
  Box(wall, {1, 4, 40});
  const float startZ = Position().z;
  for (int i = 0; i < 20; ++i) controller->Move({0.3f, -0.02f, 0.3f});
  // Stopped a skin short of the wall's face at x = 2, yet the full way forward.
  EXPECT_NEAR(Position().x, 2.0f - controller->radius - controller->skinWidth, 0.02f);
  // The wall takes nothing from the motion along it: 20 * 0.3 = 6.
  EXPECT_NEAR(Position().z, startZ + 6.0f, 0.01f);
  EXPECT_TRUE(controller->isGrounded());
  // Velocity is the distance really covered in the last move over a 0.02 step: 0.3 / 0.02 = 15
  // along the wall, and 0 into it although 0.3 was asked for.
  EXPECT_NEAR(controller->velocity().z, 0.3f / 0.02f, 0.01f);
  EXPECT_NEAR(controller->velocity().x, 0.0f, 0.01f);
}

struct StepCase {
  float height;
  bool climbs;
};

// GoogleTest finds this by its name and uses it to show the case in failure messages.
void PrintTo(const StepCase& c, std::ostream* out) { *out << "height " << c.height; }

class StepHeightTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepHeightTest, ClimbsOnlyStepsUpToItsStepOffset) {
  Land();
  // Centred at half its height, the step stands on the ground; it spans z = 2 to 4.
  GameObject& step = Object("Step", {0, GetParam().height / 2, 3});
  Box(step, {4, GetParam().height, 2});
  for (int i = 0; i < 15; ++i) controller->Move({0, -0.02f, 0.2f});
  if (GetParam().climbs) {
    // Unhindered, 15 moves of 0.2 lead to z = 3, so passing 2.8 means the hero is well onto the
    // step.
    EXPECT_GT(Position().z, 2.8f);
    // On top: within a skin above the step, not in it.
    EXPECT_GT(Position().y, 1.0f + GetParam().height);
    EXPECT_LE(Position().y, 1.0f + GetParam().height + controller->skinWidth + 0.01f);
  } else {
    // Too high a step acts as a wall: the hero stops a radius and a skin before its face at z = 2
    // and stays at ground height.
    EXPECT_NEAR(Position().z, 2.0f - controller->radius - controller->skinWidth, 0.02f);
    EXPECT_NEAR(Position().y, 1.0f + controller->skinWidth, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, StepHeightTest,
                         ::testing::Values(StepCase{0.2f, true}, StepCase{0.28f, true}, StepCase{0.5f, false}));

TEST_F(CharacterControllerTest, PassesThroughATriggerAndReportsIt) {
  Land();
  GameObject& gate = Object("Gate", {0, 1.5f, 2});
  Box(gate, {4, 2, 0.2f}, true);
  Add<ContactLog>(gate);
  for (int i = 0; i < 10; ++i) {
    controller->Move({0, -0.02f, 0.2f});
    Steps(1);
  }
  // The trigger costs no distance: 10 * 0.2 = 2, right in the middle of the gate.
  EXPECT_NEAR(Position().z, 2.0f, 0.001f);
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Hero.TriggerEnter:Gate", "Gate.TriggerEnter:Hero"}));
  for (int i = 0; i < 10; ++i) {
    controller->Move({0, -0.02f, 0.2f});
    Steps(1);
  }
  // Two enters so far, and one more entry for each side once the hero has left the gate.
  EXPECT_EQ(ContactLog::Journal().size(), 4u);
}

TEST_F(CharacterControllerTest, AMoveThatJumpsOverAThinTriggerStillTouchesIt) {
  Land();
  GameObject& gate = Object("Gate", {0, 1.5f, 3});
  Box(gate, {4, 2, 0.05f}, true);
  Add<ContactLog>(gate);
  // A single move from z = 0 to 6 starts and ends clear of the gate at 3, so testing the end
  // position alone would miss it.
  controller->Move({0, -0.02f, 6});
  Steps(1);
  EXPECT_EQ(ContactLog::Journal(), (Journal{"Hero.TriggerEnter:Gate", "Gate.TriggerEnter:Hero"}));
  controller->Move({0, -0.02f, 0.1f});
  Steps(1);
  // The touch lasts for that one step; the next adds an exit on both sides.
  EXPECT_EQ(ContactLog::Journal().size(), 4u);
}

TEST_F(CharacterControllerTest, WithoutABodyItMovesFreely) {
  controller->SetEnabled(false);
  controller->Move({0, -5, 0});
  // With the controller disabled nothing stops the move, not even the ground: 1.2 - 5 = -3.8.
  EXPECT_NEAR(Position().y, -3.8f, 1e-5f);
  EXPECT_FALSE(controller->isGrounded());
}

}  // namespace
}  // namespace platform::test
