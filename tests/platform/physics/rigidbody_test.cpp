/*
 * Checks how rigidbodies answer to forces, kinematic moves, gravity, drag and bad values inside a
 * live scene. Each test creates a body through the fixture, queues a push or a move, and then
 * steps the engine, because neither shows in the body's state until the physics step runs. The
 * expected numbers follow from a fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/app/engine.h"
#include "platform/physics/rigidbody.h"
#include "scene_physics_support.h"
#include "platform/physics/physics_system.h"

namespace platform::test {
namespace {

class RigidbodyTest : public ScenePhysicsTest {
 protected:
  // Gravity is off by default so that only the test's own push moves the body. A mass of 2 rather
  // than 1 tells the modes that divide by mass from those that do not.
  Rigidbody& Body(Vec3 position, bool kinematic, bool gravity = false) {
    GameObject& object = Object("Body", position);
    return Add<Rigidbody>(object, [&](Rigidbody& body) {
      body.isKinematic = kinematic;
      body.useGravity = gravity;
      body.mass = 2;
    });
  }
};

struct ForceCase {
  ForceMode mode;
  float velocityAfterOneStep;  // for a push of 10 on a mass of 2 over a 0.02 s step
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, EachModeChangesTheVelocityByItsRule) {
  Rigidbody& body = Body({0, 0, 0}, false);
  body.AddForce({0, 0, 10}, GetParam().mode);
  EXPECT_EQ(body.Velocity().z, 0) << "a force waits for the physics step";
  Steps(1);
  EXPECT_NEAR(body.Velocity().z, GetParam().velocityAfterOneStep, 1e-5f);
  // The position moves with the already updated velocity: for FORCE, 0.1 * 0.02 = 0.002 within the
  // first step.
  EXPECT_NEAR(body.Position().z, GetParam().velocityAfterOneStep * 0.02f, 1e-6f);
  // Forces act for one step only; the velocity stays.
  Steps(1);
  EXPECT_NEAR(body.Velocity().z, GetParam().velocityAfterOneStep, 1e-5f);
}

// FORCE gives 10 / 2 * 0.02 = 0.1, ACCELERATION skips the mass, IMPULSE skips the time step, and
// VELOCITY_CHANGE skips both.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::FORCE, 0.1f}, ForceCase{ForceMode::ACCELERATION, 0.2f},
                                           ForceCase{ForceMode::IMPULSE, 5.0f},
                                           ForceCase{ForceMode::VELOCITY_CHANGE, 10.0f}));

TEST_F(RigidbodyTest, AKinematicBodyGoesWhereItIsSentAndIgnoresForcesAndGravity) {
  Rigidbody& body = Body({1, 2, 3}, true, true);
  body.AddForce({0, 100, 0}, ForceMode::VELOCITY_CHANGE);
  body.MovePosition({9, 9, 9});
  // The last target before the step wins. Moving 0.5 along z in 0.02 s reads as a velocity of 25,
  // which drops to zero in the next step because no new target is set.
  body.MovePosition({1, 2, 3.5f});
  body.MoveRotation(Quat::Euler({0, 90, 0}));
  EXPECT_EQ(body.Position(), (Vec3{1, 2, 3}));
  Steps(1);
  ExpectNear(body.Position(), {1, 2, 3.5f}, 1e-6f);
  ExpectNear(body.Velocity(), {0, 0, 25}, 1e-4f);
  ExpectNear(body.Rotation() * Vec3::Forward(), Vec3::Right(), 1e-5f);
  Steps(1);
  ExpectNear(body.Position(), {1, 2, 3.5f}, 1e-6f);
  ExpectNear(body.Velocity(), {}, 1e-6f);
}

TEST_F(RigidbodyTest, ADynamicBodyFallsByTheWorldsGravityAndLandsOnTheGround) {
  engine.Engine().Physics().SetGravity({0, -20, 0});
  GameObject& ground = Object("Ground", {0, -0.5f, 0});
  Box(ground, {10, 1, 10});
  Rigidbody& body = Body({0, 3, 0}, false, true);
  Box(body.GetGameObject(), {1, 1, 1});
  Steps(1);
  // One step of gravity gives -20 * 0.02 = -0.4.
  EXPECT_NEAR(body.Velocity().y, -0.4f, 1e-5f);
  Steps(100);
  // The ground's top is at y = 0, so the unit box rests half its height plus the contact skin
  // above it. The velocity tolerance of 0.45 leaves room for one step of gravity.
  EXPECT_NEAR(body.Position().y, 0.5f + kContactSkin, 0.005f);
  EXPECT_NEAR(body.Velocity().y, 0.0f, 0.45f);
  EXPECT_GE(body.Position().y, 0.5f);
}

TEST_F(RigidbodyTest, DragSlowsAndBadValuesAreRefused) {
  Rigidbody& body = Body({0, 0, 0}, false);
  body.drag = 5;
  body.SetVelocity({0, 0, 11});
  Steps(1);
  EXPECT_NEAR(body.Velocity().z, 10.0f, 1e-5f);  // 11 / (1 + 5 * 0.02)
  // Only the modes that divide by mass refuse a zero mass; ACCELERATION still works.
  body.mass = 0;
  EXPECT_THROW(body.AddForce({1, 0, 0}, ForceMode::FORCE), std::invalid_argument);
  EXPECT_THROW(body.AddForce({1, 0, 0}, ForceMode::IMPULSE), std::invalid_argument);
  EXPECT_NO_THROW(body.AddForce({1, 0, 0}, ForceMode::ACCELERATION));
  EXPECT_THROW(body.SetVelocity({std::nanf(""), 0, 0}), std::invalid_argument);
  EXPECT_THROW(engine.Engine().Physics().SetGravity({0, INFINITY, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace platform::test
