/*
 * Checks the list of touching body pairs that the physics world gives after an update. Bodies are
 * placed at known distances, the world is stepped, and the whole list is compared, so extra,
 * missing or reordered pairs fail. A pair is written with the earlier added body first, and the
 * list is sorted the same way. Changes of pose, scale, layer or enabled state show in the list
 * after the next step.
 */
#include <vector>

#include "platform/physics/physics_test_support.h"

namespace platform::test {
namespace {

using Pairs = std::vector<ContactPair>;

using OverlapsTest = PhysicsWorldTest;

// Returns a reference to the world's own list, so compare it before stepping again.
const Pairs& Step(PhysicsWorld& world) {
  world.Update();
  return world.Overlaps();
}

TEST_F(OverlapsTest, PairsAppearAndVanishAsBodiesMeetAndPart) {
  const BodyId a = world->Add(SphereAt({0, 0, 0}, 1));
  const BodyId b = world->Add(SphereAt({1.5f, 0, 0}, 1));
  // Two radii of 1 reach across 2, so centres 1.5 apart overlap, and so do those at 1.9 below.
  EXPECT_EQ(Step(*world), (Pairs{{a, b}}));
  EXPECT_EQ(Step(*world), (Pairs{{a, b}})) << "a lasting overlap stays listed";

  world->SetPose(b, {5, 0, 0}, Quat::Identity());
  EXPECT_EQ(Step(*world), Pairs{});

  world->SetPose(b, {1.9f, 0, 0}, Quat::Identity());
  EXPECT_EQ(Step(*world), (Pairs{{a, b}}));
}

TEST_F(OverlapsTest, AGapWithinBulletsContactMarginIsNoOverlap) {
  BodyDesc capsule;
  capsule.shape = Shape::Capsule(0.5f, 2);
  const BodyDesc partners[] = {BoxAt({}), capsule};
  for (const BodyDesc& partner : partners) {
    SCOPED_TRACE(static_cast<int>(partner.shape.type));
    auto fresh = CreateBulletPhysicsWorld();
    fresh->Add(partner);
    BodyDesc other = capsule;
    // Box and capsule both reach 0.5 along x, so they touch at a distance of 1. At 1.01 there is a
    // gap of 0.01, at 0.99 an overlap of the same size.
    other.position = {1.01f, 0, 0};
    const BodyId id = fresh->Add(other);
    EXPECT_EQ(Step(*fresh), Pairs{});
    fresh->SetPose(id, {0.99f, 0, 0}, Quat::Identity());
    EXPECT_EQ(Step(*fresh).size(), 1u);
  }
}

TEST_F(OverlapsTest, ListsEveryPairOnceInOrder) {
  // c overlaps a and b, which are added later and overlap each other; d stands apart.
  const BodyId c = world->Add(BoxAt({0, 0, 0}, {2, 0.5f, 0.5f}));
  const BodyId d = world->Add(BoxAt({0, 10, 0}));
  const BodyId a = world->Add(SphereAt({0.8f, 0, 0}, 0.5f));
  const BodyId b = world->Add(Trigger(SphereAt({1.5f, 0, 0}, 0.5f)));
  (void)d;
  // The order follows the order of adding, c before a before b, not the variable names. The
  // trigger b is listed like a solid body.
  EXPECT_EQ(Step(*world), (Pairs{{c, a}, {c, b}, {a, b}}));
}

// Far more touching pairs than the world keeps pooled (25 spheres on one spot: 300 pairs):
// the ones beyond the pool are listed like the rest, and all go when the bodies part.
TEST_F(OverlapsTest, ACrowdBeyondThePooledPairsIsListedWhole) {
  std::vector<BodyId> bodies;
  // The centres lie within 0.24 of each other, so with a radius of 1 each sphere overlaps all the
  // others.
  for (int i = 0; i < 25; ++i) bodies.push_back(world->Add(SphereAt({0.01f * static_cast<float>(i), 0, 0}, 1)));
  Pairs expected;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    // Starting at i + 1 gives each pair once, in the sorted order the world uses: 25 * 24 / 2 =
    // 300.
    for (std::size_t j = i + 1; j < bodies.size(); ++j) expected.push_back({bodies[i], bodies[j]});
  }
  EXPECT_EQ(Step(*world), expected);
  EXPECT_EQ(Step(*world), expected) << "the pairs last while the crowd stands";
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    // Ten apart, spheres of radius 1 no longer touch.
    world->SetPose(bodies[i], {10.0f * static_cast<float>(i), 0, 0}, Quat::Identity());
  }
  EXPECT_EQ(Step(*world), Pairs{});
}

TEST_F(OverlapsTest, ShapesMeetByTheirRotatedScaledAndOffsetForm) {
  struct Case {
    const char* name;
    BodyDesc moved;
    bool touches;
  };
  // The fixed body is a sphere of radius 0.3 at x = 1.6; each case puts a box at the origin.
  BodyDesc plain = BoxAt({}, {1, 1, 1});
  BodyDesc turned = plain;
  turned.rotation = Quat::AngleAxis(45, Vec3::Forward());  // a corner reaches x = 1.41
  BodyDesc stretched = plain;
  // The sphere starts at x = 1.3, out of reach of the plain box, which ends at 1. Stretched, the
  // box ends at 1.4.
  stretched.scale = {1.4f, 1, 1};
  BodyDesc offset = plain;
  offset.shape.center = {0.4f, 0, 0};
  BodyDesc offsetTurnedAway = offset;
  // The offset turns with the body: the box now reaches 1 - 0.4 = 0.6 instead of 1.4.
  offsetTurnedAway.rotation = Quat::AngleAxis(180, Vec3::Up());
  const Case cases[] = {
      {"plain", plain, false},
      {"turned", turned, true},
      {"stretched", stretched, true},
      {"offset", offset, true},
      {"offset turned away", offsetTurnedAway, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = CreateBulletPhysicsWorld();
    fresh->Add(SphereAt({1.6f, 0, 0}, 0.3f));
    fresh->Add(c.moved);
    EXPECT_EQ(Step(*fresh).size(), c.touches ? 1u : 0u);
  }
}

TEST_F(OverlapsTest, LayerCollisionMatrixFiltersPairs) {
  const BodyId a = world->Add(SphereAt({0, 0, 0}, 1, 1));
  const BodyId b = world->Add(SphereAt({1, 0, 0}, 1, 2));
  const BodyId c = world->Add(SphereAt({-1, 0, 0}, 1, 2));
  EXPECT_TRUE(world->LayerCollision(1, 2));
  // b and c sit 2 apart with radii of 1, so they meet in a single point, and that counts as an
  // overlap.
  EXPECT_EQ(Step(*world), (Pairs{{a, b}, {a, c}, {b, c}}));

  // Set as (2, 1) and read both ways round: the matrix is symmetric.
  world->SetLayerCollision(2, 1, false);
  EXPECT_FALSE(world->LayerCollision(1, 2));
  EXPECT_FALSE(world->LayerCollision(2, 1));
  EXPECT_EQ(Step(*world), (Pairs{{b, c}}));

  // A layer can also be kept from colliding with itself, which removes the last pair.
  world->SetLayerCollision(2, 2, false);
  EXPECT_EQ(Step(*world), Pairs{});

  // Moving a body to a layer that still collides brings its pairs back.
  world->SetLayer(b, 1);
  // a and b now share layer 1, which still collides with itself; c stays apart on layer 2.
  EXPECT_EQ(Step(*world), (Pairs{{a, b}}));

  world->SetLayerCollision(1, 2, true);
  EXPECT_EQ(Step(*world), (Pairs{{a, b}, {a, c}, {b, c}}));
}

TEST_F(OverlapsTest, DisabledAndRemovedBodiesLeaveTheList) {
  const BodyId a = world->Add(SphereAt({0, 0, 0}, 1));
  const BodyId b = world->Add(SphereAt({1, 0, 0}, 1));
  const BodyId c = world->Add(SphereAt({-1, 0, 0}, 1));

  world->SetEnabled(b, false);
  EXPECT_EQ(Step(*world), (Pairs{{a, c}}));
  world->SetEnabled(b, true);
  EXPECT_EQ(Step(*world), (Pairs{{a, b}, {a, c}, {b, c}}));

  world->Remove(a);
  // Read without a step in between: Remove has to take the body's pairs out of the list itself.
  EXPECT_EQ(world->Overlaps(), (Pairs{{b, c}})) << "no stale id may be listed after Remove";
  EXPECT_EQ(Step(*world), (Pairs{{b, c}}));
}

TEST_F(OverlapsTest, ShrinkingABodyEndsItsContacts) {
  // Capsules keep contact points from frame to frame, which must not outlive a resize.
  BodyDesc capsule;
  capsule.shape = Shape::Capsule(0.5f, 2);
  const BodyId a = world->Add(capsule);
  capsule.position = {0.8f, 0.3f, 0};
  const BodyId b = world->Add(capsule);
  EXPECT_EQ(Step(*world), (Pairs{{a, b}}));
  // The radius of b shrinks to 0.1, and 0.5 + 0.1 no longer spans the 0.8 between the capsules.
  world->SetScale(b, {0.2f, 1, 0.2f});
  EXPECT_EQ(Step(*world), Pairs{});
  world->SetScale(b, {1, 1, 1});
  EXPECT_EQ(Step(*world), (Pairs{{a, b}}));
}

}  // namespace
}  // namespace platform::test
