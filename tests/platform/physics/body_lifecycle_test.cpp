/*
 * Checks what happens to a physics body from Add to Remove: moving, scaling, changing layer,
 * disabling, and the refusal of bad ids and values. Results are mostly observed with a ray from
 * the origin along +z, so bodies are put on that axis and the hit distance tells where their near
 * side is. Changes must show in the next query without an update of the world in between.
 */
#include <functional>
#include <limits>
#include <vector>

#include "platform/physics/physics_test_support.h"

namespace platform::test {
namespace {

const Ray kForwardRay{{0, 0, 0}, {0, 0, 1}};

using BodyLifecycleTest = PhysicsWorldTest;

// Gives the nearest body on the axis, triggers included, or kNoBody when the ray meets nothing.
BodyId FirstAlongZ(const PhysicsWorld& world) {
  RaycastHit hit;
  return world.Raycast(kForwardRay, 1000, kAllLayers, QueryTriggerInteraction::Collide, hit) ? hit.body
                                                                                         : kNoBody;
}

// A miss is reported as a failure here, and the distance returned then means nothing.
float DistanceAlongZ(const PhysicsWorld& world) {
  RaycastHit hit;
  EXPECT_TRUE(world.Raycast(kForwardRay, 1000, kAllLayers, QueryTriggerInteraction::Collide, hit));
  return hit.distance;
}

TEST_F(BodyLifecycleTest, SetPoseMovesTheBodyForTheNextQuery) {
  const BodyId id = world->Add(BoxAt({5, 0, 10}));
  EXPECT_EQ(FirstAlongZ(*world), kNoBody);

  world->SetPose(id, {0, 0, 20}, Quat::Identity());
  // The box reaches 0.5 from its centre, so its near face is at 20 - 0.5 = 19.5.
  EXPECT_NEAR(DistanceAlongZ(*world), 19.5f, 1e-3f);

  // The new rotation applies too: a long box turned to lie along z.
  world->Remove(id);
  const BodyId bar = world->Add(BoxAt({0, 0, 20}, {4, 0.5f, 0.5f}));
  world->SetPose(bar, {0, 0, 20}, Quat::AngleAxis(90, Vec3::Up()));
  // The half-length of 4 now points along z: 20 - 4 = 16. Without the rotation it would be 19.5.
  EXPECT_NEAR(DistanceAlongZ(*world), 16, 1e-3f);
}

TEST_F(BodyLifecycleTest, SetScaleResizesTheShape) {
  const BodyId id = world->Add(SphereAt({0, 0, 10}, 1));
  world->SetScale(id, {1, 1, 3});
  // Radius 1 scaled by 3 along the ray brings the near side to 10 - 3 = 7.
  EXPECT_NEAR(DistanceAlongZ(*world), 7, 1e-3f);
  // A zero axis leaves a tiny sphere, not an error.
  world->SetScale(id, {0, 0, 0});
  EXPECT_NEAR(DistanceAlongZ(*world), 10, 1e-3f);
}

TEST_F(BodyLifecycleTest, DisabledBodiesAreLeftOutUntilEnabledAgain) {
  const BodyId id = world->Add(BoxAt({0, 0, 10}));
  world->SetEnabled(id, false);
  // Disabling twice is deliberate: the calls are not counted, so the single enable below must
  // bring the body back.
  world->SetEnabled(id, false);
  EXPECT_EQ(FirstAlongZ(*world), kNoBody);

  // Changes made while disabled take effect on return.
  world->SetPose(id, {0, 0, 4}, Quat::Identity());
  world->SetLayer(id, 7);
  world->SetEnabled(id, true);
  // The pose set while disabled counts: 4 - 0.5 = 3.5.
  EXPECT_NEAR(DistanceAlongZ(*world), 3.5f, 1e-3f);
  RaycastHit hit;
  // A mask of all layers but 7 misses the body, so the layer change was kept as well.
  EXPECT_FALSE(world->Raycast(kForwardRay, 100, ~LayerBit(7), QueryTriggerInteraction::Collide, hit));
}

TEST_F(BodyLifecycleTest, RemovedAndUnknownIdsAreRejectedEverywhere) {
  const BodyId removed = world->Add(BoxAt({0, 0, 10}));
  world->Remove(removed);
  EXPECT_FALSE(world->Contains(removed));
  EXPECT_EQ(FirstAlongZ(*world), kNoBody);

  const BodyId next = world->Add(BoxAt({0, 0, 10}));
  // An id held after its body is gone must not come to mean another body.
  EXPECT_NE(next, removed) << "ids must never be reused";
  EXPECT_TRUE(world->Contains(next));

  RaycastHit hit;
  // The calls that take a body id, wrapped alike so that each can be tried with each bad id.
  const std::vector<std::function<void(BodyId)>> calls = {
      [&](BodyId id) { world->Remove(id); },
      [&](BodyId id) { world->SetPose(id, {}, Quat::Identity()); },
      [&](BodyId id) { world->SetScale(id, {1, 1, 1}); },
      [&](BodyId id) { world->SetLayer(id, 1); },
      [&](BodyId id) { world->SetEnabled(id, false); },
      [&](BodyId id) { world->ConvexSweep(id, {}, {0, 0, 1}, kAllLayers, hit); },
  };
  // Three kinds of bad id: one that was valid once, the value for no body, and one not handed out
  // yet.
  for (const BodyId bad : {removed, kNoBody, next + 1000}) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "id " << bad << ", call " << i);
      EXPECT_THROW(calls[i](bad), std::invalid_argument);
    }
  }
  // The refused calls must not have touched the body that does exist.
  EXPECT_TRUE(world->Contains(next));
}

TEST_F(BodyLifecycleTest, RejectsBodiesNoWorldCanHold) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto withShape = [](Shape shape) {
    BodyDesc desc;
    desc.shape = shape;
    return desc;
  };
  struct Case {
    const char* name;
    BodyDesc desc;
  };
  Shape unknownType;
  unknownType.type = static_cast<ShapeType>(9);
  // Layers run from 0 to kLayerCount - 1, so the count itself is the first value too high.
  BodyDesc layerTooHigh = BoxAt({}, {1, 1, 1}, kLayerCount);
  BodyDesc layerNegative = BoxAt({}, {1, 1, 1}, -1);
  BodyDesc badPosition = BoxAt({nan, 0, 0});
  BodyDesc badRotation = BoxAt({});
  badRotation.rotation = {0, nan, 0, 1};
  BodyDesc badScale = BoxAt({});
  badScale.scale = {1, std::numeric_limits<float>::infinity(), 1};
  const std::vector<Case> cases = {
      {"flat box", withShape(Shape::Box({1, 0, 1}))},
      {"negative box", withShape(Shape::Box({1, 1, -1}))},
      {"zero sphere", withShape(Shape::Sphere(0))},
      {"NaN sphere", withShape(Shape::Sphere(nan))},
      {"capsule without radius", withShape(Shape::Capsule(0, 2))},
      {"capsule of negative height", withShape(Shape::Capsule(0.5f, -1))},
      {"NaN centre", withShape(Shape::Sphere(1, {0, nan, 0}))},
      {"unknown shape type", withShape(unknownType)},
      {"layer past the last", layerTooHigh},
      {"negative layer", layerNegative},
      {"NaN position", badPosition},
      {"NaN rotation", badRotation},
      {"infinite scale", badScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(world->Add(c.desc), std::invalid_argument);
  }
  // A refused Add must leave nothing behind for a query to find.
  EXPECT_EQ(FirstAlongZ(*world), kNoBody);

  const BodyId id = world->Add(BoxAt({0, 0, 10}));
  EXPECT_THROW(world->SetLayer(id, kLayerCount), std::invalid_argument);
  EXPECT_THROW(world->SetPose(id, {0, 0, nan}, Quat::Identity()), std::invalid_argument);
  EXPECT_THROW(world->SetScale(id, {nan, 1, 1}), std::invalid_argument);
  EXPECT_THROW(world->SetLayerCollision(0, -1, false), std::invalid_argument);
  // The setters check before they change anything: after the refused calls the body still stands
  // at 10, its face at 9.5.
  EXPECT_NEAR(DistanceAlongZ(*world), 9.5f, 1e-3f);
}

}  // namespace
}  // namespace platform::test
