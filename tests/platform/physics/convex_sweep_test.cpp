/*
 * Sweeps a body's shape along a line and checks what it hits first and how far it gets. The start
 * and end are given to the call, so the body's stored position does not matter, but its shape,
 * rotation, scale and centre offset do. Triggers and layers outside the mask are passed through,
 * and the reported distance is how far the body travels, not where the surface lies.
 */
#include <vector>

#include "platform/physics/physics_test_support.h"

namespace platform::test {
namespace {

using ConvexSweepTest = PhysicsWorldTest;

// Sweeps report the distance to within Bullet's convex-cast tolerance.
constexpr float kSweepTolerance = 0.01f;

// The height of 2 includes the round ends, so an upright capsule reaches 1 below its centre.
BodyDesc CapsuleAt(Vec3 position, Quat rotation = Quat::Identity()) {
  BodyDesc desc;
  desc.shape = Shape::Capsule(0.5f, 2);
  desc.position = position;
  desc.rotation = rotation;
  return desc;
}

TEST_F(ConvexSweepTest, StopsAtTheFirstSolidBody) {
  const BodyId mover = world->Add(SphereAt({0, 0, 0}, 0.5f));
  world->Add(Trigger(BoxAt({0, 0, 2})));
  const BodyId wall = world->Add(BoxAt({0, 0, 5}, {3, 3, 0.5f}, 4));
  world->Add(BoxAt({0, 0, 8}, {3, 3, 0.5f}));

  RaycastHit hit;
  ASSERT_TRUE(world->ConvexSweep(mover, {0, 0, 0}, {0, 0, 10}, kAllLayers, hit));
  EXPECT_EQ(hit.body, wall);
  // The wall's face is at 5 - 0.5 = 4.5, and the sphere's radius of 0.5 stops its centre at 4. The
  // trigger at 2 does not count.
  EXPECT_NEAR(hit.distance, 4, kSweepTolerance);
  ExpectNear(hit.normal, {0, 0, -1}, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, kSweepTolerance);

  // Leaving the wall's layer out reaches the one behind it.
  ASSERT_TRUE(world->ConvexSweep(mover, {0, 0, 0}, {0, 0, 10}, ~LayerBit(4), hit));
  EXPECT_NEAR(hit.distance, 7, kSweepTolerance);

  // Ends 0.1 before touching the wall. The sweep after it has no length and finds nothing either.
  EXPECT_FALSE(world->ConvexSweep(mover, {0, 0, 0}, {0, 0, 3.9f}, kAllLayers, hit));
  EXPECT_FALSE(world->ConvexSweep(mover, {0, 0, 0}, {0, 0, 0}, kAllLayers, hit));
}

TEST_F(ConvexSweepTest, AShapeStartingInsideABodyIsBlockedOnlyGoingDeeper) {
  const BodyId mover = world->Add(SphereAt({0, 0, 0}, 0.5f));
  const BodyId wall = world->Add(BoxAt({0, 0, 0.2f}, {3, 3, 0.5f}));
  RaycastHit hit;
  ASSERT_TRUE(world->ConvexSweep(mover, {0, 0, 0}, {0, 0, 5}, kAllLayers, hit));
  EXPECT_EQ(hit.body, wall);
  EXPECT_NEAR(hit.distance, 0, kSweepTolerance);
  // Moving out of the wall is free, so a body that got stuck can still leave.
  EXPECT_FALSE(world->ConvexSweep(mover, {0, 0, 0}, {0, 0, -5}, kAllLayers, hit));
}

TEST_F(ConvexSweepTest, SweepsTheBodysOwnPoseOfShape) {
  struct Case {
    const char* name;
    BodyDesc mover;
    float distance;
  };
  // Each mover falls from y = 5 onto a floor whose top is at y = 0.
  BodyDesc scaled = CapsuleAt({});
  // Twice as tall, it reaches 2 below its centre and so falls 5 - 2 = 3.
  scaled.scale = {1, 2, 1};
  BodyDesc offset = SphereAt({});
  // The sphere's lowest point is 1 + 0.5 below the body, which leaves a fall of 3.5.
  offset.shape.center = {0, -1, 0};
  const std::vector<Case> cases = {
      {"upright capsule", CapsuleAt({}), 4},
      {"capsule on its side", CapsuleAt({}, Quat::AngleAxis(90, Vec3::Forward())), 4.5f},
      {"tall capsule", scaled, 3},
      {"sphere hanging below its body", offset, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = CreateBulletPhysicsWorld();
    const BodyId floor = fresh->Add(BoxAt({0, -1, 0}, {10, 1, 10}));
    const BodyId mover = fresh->Add(c.mover);
    // A disabled body can still be swept; its shape is used though it takes no part in the world.
    fresh->SetEnabled(mover, false);
    RaycastHit hit;
    ASSERT_TRUE(fresh->ConvexSweep(mover, {0, 5, 0}, {0, -5, 0}, kAllLayers, hit));
    EXPECT_EQ(hit.body, floor);
    EXPECT_NEAR(hit.distance, c.distance, kSweepTolerance);
    ExpectNear(hit.normal, {0, 1, 0}, 1e-3f);
  }
}

}  // namespace
}  // namespace platform::test
