/*
 * Checks raycasts against a Bullet-backed world: which body is hit, where and how far away, and
 * how layers, triggers and length limits change the answer. Tests add bodies to the fixture's
 * world, or to a fresh world per case where bodies would get in each other's way, cast a ray,
 * usually along +z from the origin, and compare the hit with values worked out by hand. A miss
 * comes back as false, while degenerate input throws std::invalid_argument.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "platform/physics/physics_test_support.h"

namespace platform::test {
namespace {

// The largest finite float stands for an unbounded ray; infinity is tried as well in the
// long-range test.
constexpr float kFar = std::numeric_limits<float>::max();
const Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

using RaycastTest = PhysicsWorldTest;

// The far box is added first, so an answer that followed insertion order would fail. The near face
// lies at 5 - 0.5 = 4.5.
TEST_F(RaycastTest, HitsTheNearestBodyWhateverTheOrderOfAdding) {
  int farTag = 0, nearTag = 0;
  BodyDesc far = BoxAt({0, 0, 10});
  far.userData = &farTag;
  BodyDesc near = BoxAt({0, 0, 5});
  near.userData = &nearTag;
  world->Add(far);
  const BodyId nearId = world->Add(near);
  world->Add(BoxAt({0, 0, 0}, {1, 1, 1}));  // around the origin: passed over

  RaycastHit hit;
  ASSERT_TRUE(world->Raycast(kAlongZ, kFar, kAllLayers, QueryTriggerInteraction::UseGlobal, hit));
  EXPECT_EQ(hit.body, nearId);
  EXPECT_EQ(hit.userData, &nearTag);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

struct GeometryCase {
  const char* name;
  BodyDesc body;
  Ray ray;
  // Measured in world units whatever the length of the ray's direction: direction (0, 0, 5)
  // against a sphere of radius 2 at z = 10 still gives 8, not 1.6.
  float distance;
  Vec3 normal;
};

BodyDesc With(BodyDesc desc, Quat rotation, Vec3 scale = {1, 1, 1}) {
  desc.rotation = rotation;
  desc.scale = scale;
  return desc;
}

// The height includes both caps: height 3 centred at y = 0 reaches up to 1.5, so a ray falling
// from y = 10 travels 8.5.
BodyDesc CapsuleAt(Vec3 position, float radius, float height) {
  BodyDesc desc;
  desc.shape = Shape::Capsule(radius, height);
  desc.position = position;
  return desc;
}

// The centre offset is in the body's own space, so it turns and scales with the body. Offset -1
// under scale 2 puts the box's centre at z = 8 with half size 1, and its near face at 7.
BodyDesc OffsetBoxAt(Vec3 position, Vec3 center) {
  BodyDesc desc;
  desc.shape = Shape::Box({0.5f, 0.5f, 0.5f}, center);
  desc.position = position;
  return desc;
}

TEST_F(RaycastTest, HitPointNormalAndDistanceMatchTheShape) {
  // At height 1 on a sphere of radius 2 the surface is sqrt(4 - 1) = sqrt(3) in front of the
  // centre, which gives both the distance and the normal of the off-axis case.
  const float s3 = std::sqrt(3.0f);
  const Ray down{{0, 10, 10}, {0, -1, 0}};
  // Some expected values need working out. The angled ray meets the face x = 9 at (9, 0, 0),
  // sqrt(81 + 9) from its start. The box turned by 45 degrees has its edge sqrt(0.5) in front of
  // the centre, and 0.2 higher the face lies 0.2 farther back. A sphere takes its largest scale,
  // 0.5 * 3 = 1.5, and a capsule shorter than its two caps keeps its full radius.
  const std::vector<GeometryCase> cases = {
      {"box face", BoxAt({0, 0, 10}, {1, 1, 1}), kAlongZ, 9, {0, 0, -1}},
      {"box face off centre", BoxAt({0, 0, 10}, {1, 1, 1}), {{0.7f, -0.4f, 0}, {0, 0, 1}}, 9, {0, 0, -1}},
      {"box side from an angle", BoxAt({10, 0, 0}, {1, 1, 1}), {{0, 0, -3}, {3, 0, 1}},
       std::sqrt(90.0f), {-1, 0, 0}},
      {"sphere off axis", SphereAt({0, 0, 10}, 2), {{0, 1, 0}, {0, 0, 1}}, 10 - s3, {0, 0.5f, -s3 / 2}},
      {"sphere head on, unnormalised direction", SphereAt({0, 0, 10}, 2), {{0, 0, 0}, {0, 0, 5}}, 8,
       {0, 0, -1}},
      {"rotated box", With(BoxAt({0, 0, 10}, {2, 0.5f, 0.5f}), Quat::AngleAxis(90, Vec3::Up())), kAlongZ,
       8, {0, 0, -1}},
      {"rotated box face at 45 degrees", With(BoxAt({0, 0, 10}), Quat::AngleAxis(45, Vec3::Right())),
       {{0, 0.2f, 0}, {0, 0, 1}}, 10 - std::sqrt(0.5f) + 0.2f, {0, std::sqrt(0.5f), -std::sqrt(0.5f)}},
      {"scaled box", With(BoxAt({0, 0, 10}), Quat::Identity(), {1, 1, 4}), kAlongZ, 8, {0, 0, -1}},
      {"mirrored box", With(BoxAt({0, 0, 10}), Quat::Identity(), {1, 1, -4}), kAlongZ, 8, {0, 0, -1}},
      {"sphere scaled by its largest axis", With(SphereAt({0, 0, 10}), Quat::Identity(), {1, 3, 2}),
       kAlongZ, 8.5f, {0, 0, -1}},
      {"centre offset turned with the body",
       With(OffsetBoxAt({0, 0, 10}, {0, 0, 1}), Quat::AngleAxis(180, Vec3::Up())), kAlongZ, 8.5f,
       {0, 0, -1}},
      {"centre offset scaled with the body",
       With(OffsetBoxAt({0, 0, 10}, {0, 0, -1}), Quat::Identity(), {2, 2, 2}), kAlongZ, 7, {0, 0, -1}},
      {"capsule cap", CapsuleAt({0, 0, 10}, 0.5f, 3), down, 8.5f, {0, 1, 0}},
      {"capsule side", CapsuleAt({0, 0, 10}, 0.5f, 3), kAlongZ, 9.5f, {0, 0, -1}},
      {"capsule shorter than its caps is a sphere", CapsuleAt({0, 0, 10}, 1, 0.5f), down, 9, {0, 1, 0}},
      {"scaled capsule", With(CapsuleAt({0, 0, 10}, 0.5f, 2), Quat::Identity(), {2, 2, 1}), down, 8,
       {0, 1, 0}},
      {"capsule laid along x", With(CapsuleAt({0, 0, 10}, 0.5f, 4), Quat::AngleAxis(90, Vec3::Forward())),
       {{1.5f, 10, 10}, {0, -1, 0}}, 9.5f, {0, 1, 0}},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases place their bodies in overlapping spots, so a shared world would let an earlier
    // body take the hit.
    auto fresh = CreateBulletPhysicsWorld();
    const BodyId id = fresh->Add(c.body);
    RaycastHit hit;
    // ASSERT ends the test on a miss, so the fields of the hit are compared only after a reported
    // hit.
    ASSERT_TRUE(fresh->Raycast(c.ray, 100, kAllLayers, QueryTriggerInteraction::UseGlobal, hit));
    EXPECT_EQ(hit.body, id);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    ExpectNear(hit.point, c.ray.origin + Normalized(c.ray.direction) * c.distance, 1e-3f);
    ExpectNear(hit.normal, c.normal, 1e-3f);
  }
}

// The box spans 0.5 around the z axis with its near face at 9.5, so a ray at x = 0.6 passes beside
// it and a length of 9.4 ends just before it. Zero and negative lengths are plain misses, not
// errors.
TEST_F(RaycastTest, ReportsNoHitWhenNothingIsInReach) {
  world->Add(BoxAt({0, 0, 10}));
  struct Case {
    const char* name;
    Ray ray;
    float maxDistance;
  };
  const std::vector<Case> cases = {
      {"pointing away", {{0, 0, 0}, {0, 0, -1}}, kFar},
      {"passing beside", {{0.6f, 0, 0}, {0, 0, 1}}, kFar},
      {"stopping short", kAlongZ, 9.4f},
      {"zero length", kAlongZ, 0},
      {"negative length", kAlongZ, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    EXPECT_FALSE(world->Raycast(c.ray, c.maxDistance, kAllLayers, QueryTriggerInteraction::UseGlobal, hit));
  }
  RaycastHit hit;
  EXPECT_FALSE(CreateBulletPhysicsWorld()->Raycast(kAlongZ, kFar, kAllLayers,
                                                   QueryTriggerInteraction::UseGlobal, hit));
}

TEST_F(RaycastTest, LayerMaskChoosesWhichBodiesCount) {
  const BodyId near = world->Add(BoxAt({0, 0, 5}, {0.5f, 0.5f, 0.5f}, 3));
  const BodyId far = world->Add(BoxAt({0, 0, 10}, {0.5f, 0.5f, 0.5f}, 31));
  // Turns a miss into kNoBody, so that hits and misses can be compared in the same way.
  const auto cast = [&](std::uint32_t mask) {
    RaycastHit hit;
    return world->Raycast(kAlongZ, kFar, mask, QueryTriggerInteraction::UseGlobal, hit) ? hit.body
                                                                                        : kNoBody;
  };
  EXPECT_EQ(cast(kAllLayers), near);
  EXPECT_EQ(cast(LayerBit(31)), far);
  EXPECT_EQ(cast(LayerBit(3) | LayerBit(31)), near);
  EXPECT_EQ(cast(LayerBit(0)), kNoBody);
  EXPECT_EQ(cast(0), kNoBody);

  // Moving the near body to layer 4 takes it out of the mask for 3 and 31, so the same ray now
  // reaches the far body, with no simulation step in between.
  world->SetLayer(near, 4);
  EXPECT_EQ(cast(LayerBit(3) | LayerBit(31)), far);
}

// The trigger stands in front of the solid box, so ignoring it shows up as a hit on the box behind
// rather than as a miss. Ignore and Collide override the world's setting; only UseGlobal follows
// it.
TEST_F(RaycastTest, TriggersAreHitAsTheQueryAndWorldSettingSay) {
  const BodyId trigger = world->Add(Trigger(BoxAt({0, 0, 5})));
  const BodyId solid = world->Add(BoxAt({0, 0, 10}));
  struct Case {
    bool worldHitsTriggers;
    QueryTriggerInteraction query;
    BodyId expected;
  };
  const Case cases[] = {
      {true, QueryTriggerInteraction::UseGlobal, trigger},
      {false, QueryTriggerInteraction::UseGlobal, solid},
      {true, QueryTriggerInteraction::Ignore, solid},
      {false, QueryTriggerInteraction::Ignore, solid},
      {true, QueryTriggerInteraction::Collide, trigger},
      {false, QueryTriggerInteraction::Collide, trigger},
  };
  // A new world lets queries hit triggers; this must be read before the loop changes the setting.
  EXPECT_TRUE(world->QueriesHitTriggers());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.worldHitsTriggers << ", query "
                                    << static_cast<int>(c.query));
    world->SetQueriesHitTriggers(c.worldHitsTriggers);
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast(kAlongZ, kFar, kAllLayers, c.query, hit));
    EXPECT_EQ(hit.body, c.expected);
  }
}

TEST_F(RaycastTest, UnboundedLengthStaysAccurateAtAnyRange) {
  for (const float range : {3.0f, 1e3f, 5e4f}) {
    SCOPED_TRACE(range);
    auto fresh = CreateBulletPhysicsWorld();
    // A large body behind the target stretches the world's bounds far past it.
    fresh->Add(BoxAt({0, 0, range * 4}, {range, range, 1}));
    const BodyId target = fresh->Add(SphereAt({0, 0, range}, 0.5f));
    // Infinity is accepted as a length, unlike NaN, which the degenerate-ray test expects to be
    // refused.
    for (const float maxDistance : {kFar, std::numeric_limits<float>::infinity()}) {
      RaycastHit hit;
      ASSERT_TRUE(fresh->Raycast(kAlongZ, maxDistance, kAllLayers, QueryTriggerInteraction::UseGlobal, hit));
      EXPECT_EQ(hit.body, target);
      // Float positions near 5e4 are only good to a few thousandths.
      EXPECT_NEAR(hit.distance, range - 0.5f, 1e-3f + range * 1e-7f);
      ExpectNear(hit.normal, {0, 0, -1}, 1e-3f);
    }
  }
}

TEST_F(RaycastTest, RejectsDegenerateRays) {
  world->Add(BoxAt({0, 0, 10}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  RaycastHit hit;
  // The result is dropped because only the exception matters. A zero direction has no unit vector,
  // and NaN or infinity in the ray cannot give a meaningful hit.
  const auto cast = [&](Ray ray, float maxDistance) {
    world->Raycast(ray, maxDistance, kAllLayers, QueryTriggerInteraction::UseGlobal, hit);
  };
  EXPECT_THROW(cast({{0, 0, 0}, {0, 0, 0}}, 10), std::invalid_argument);
  EXPECT_THROW(cast({{nan, 0, 0}, {0, 0, 1}}, 10), std::invalid_argument);
  EXPECT_THROW(cast({{0, 0, 0}, {0, std::numeric_limits<float>::infinity(), 1}}, 10),
               std::invalid_argument);
  EXPECT_THROW(cast(kAlongZ, nan), std::invalid_argument);
}

}  // namespace
}  // namespace platform::test
