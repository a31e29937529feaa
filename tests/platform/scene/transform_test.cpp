/*
 * Checks how a transform turns local values into world ones through its parents, and back again
 * when a world position is set or the parent changes. The tests build small hierarchies in a bare
 * scene that needs only a clock, with no engine or frames. A separate test converts rotations to
 * Euler angles and back.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

using platform::Quat;
using platform::Vec3;

// Compares each axis within a small tolerance, since rotations by sine and cosine leave rounding
// errors in float.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  // Declared before the scene, which is constructed with it.
  platform::Clock clock;
  platform::Scene scene{"t", clock};
};

TEST_F(TransformTest, WorldPlacementComposesParentPositionRotationAndScale) {
  auto& parent = scene.CreateObject("parent");
  auto& child = scene.CreateObject("child", &parent.GetTransform());
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalRotation(Quat::Euler({0, 90, 0}));
  parent.GetTransform().SetLocalScale({2, 2, 2});
  // The parent's scale makes this (0, 0, 2), its rotation turns that into (2, 0, 0), and its
  // position brings it to (12, 0, 0).
  child.GetTransform().SetLocalPosition({0, 0, 1});
  // 90 degrees about y turns +z into +x.
  ExpectNear(child.GetTransform().Position(), {12, 0, 0});
  ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
  // The way back: subtracting the parent's position leaves (0, 4, 0), the turn about y does not
  // affect it, and halving gives (0, 2, 0).
  child.GetTransform().SetPosition({10, 4, 0});
  ExpectNear(child.GetTransform().LocalPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementByDefault) {
  auto& a = scene.CreateObject("a");
  auto& b = scene.CreateObject("b");
  auto& item = scene.CreateObject("item", &a.GetTransform());
  a.GetTransform().SetLocalPosition({1, 2, 3});
  b.GetTransform().SetLocalPosition({-5, 0, 0});
  b.GetTransform().SetLocalRotation(Quat::Euler({0, 0, 90}));
  item.GetTransform().SetLocalPosition({1, 0, 0});
  const Vec3 before = item.GetTransform().Position();
  const Quat rotationBefore = item.GetTransform().Rotation();

  item.GetTransform().SetParent(&b.GetTransform());
  ExpectNear(item.GetTransform().Position(), before);
  EXPECT_LT(platform::Angle(item.GetTransform().Rotation(), rotationBefore), 0.01f);
  EXPECT_EQ(b.GetTransform().ChildCount(), 1u);
  EXPECT_EQ(a.GetTransform().ChildCount(), 0u);

  const Vec3 local = item.GetTransform().LocalPosition();
  // With false the local values are kept, so the item moves in the world instead.
  item.GetTransform().SetParent(&a.GetTransform(), false);
  ExpectNear(item.GetTransform().LocalPosition(), local);
  // The item is a's child by now, so this would close a loop in the hierarchy.
  EXPECT_THROW(a.GetTransform().SetParent(&item.GetTransform()), std::invalid_argument);
}

TEST(Rotation, EulerAnglesRoundTrip) {
  // Compares rotations and not angles, because different angle triples can describe the same
  // rotation.
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{0, 270, 0}, Vec3{45, 0, 350}}) {
    const Quat q = Quat::Euler(e);
    // 0.1 degree is about what acos resolves in float near identity.
    EXPECT_LT(platform::Angle(Quat::Euler(q.EulerAngles()), q), 0.1f);
  }
}

}  // namespace
