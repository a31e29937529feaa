/*
 * Checks that a world placement computed in one go from a transform matches what the transform
 * reports itself. The chain of three objects mixes rotations with uneven scales, one of them
 * negative, so a wrong order of composition shows up in the result.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace platform {
namespace {

TEST(WorldPlacement, AgreesWithTheTransformThroughRotatedScaledParents) {
  testing_support::TestEngine engine;
  Scene& scene = engine.LoadScene("chain", R"({"name": "chain", "objects": [{"name": "A"}]})");
  GameObject& a = *scene.Find("A");
  GameObject& b = scene.CreateObject("B", &a.GetTransform());
  GameObject& c = scene.CreateObject("C", &b.GetTransform());
  a.GetTransform().SetLocalPosition({1, 2, 3});
  a.GetTransform().SetLocalEulerAngles({10, 40, 0});
  a.GetTransform().SetLocalScale({2, 1, 0.5f});
  b.GetTransform().SetLocalPosition({0, 1, -2});
  b.GetTransform().SetLocalEulerAngles({0, -70, 25});
  b.GetTransform().SetLocalScale({1, -3, 1});
  c.GetTransform().SetLocalPosition({0.5f, 0, 4});
  c.GetTransform().SetLocalEulerAngles({30, 0, 0});

  const Transform& t = c.GetTransform();
  const WorldPlacement placement = WorldPlacement::Of(t);
  const Vec3 position = t.Position(), scale = t.LossyScale();
  EXPECT_NEAR(placement.position.x, position.x, 1e-4);
  EXPECT_NEAR(placement.position.y, position.y, 1e-4);
  EXPECT_NEAR(placement.position.z, position.z, 1e-4);
  EXPECT_NEAR(Angle(placement.rotation, t.Rotation()), 0, 1e-2);
  // Scale is compared exactly, unlike position and rotation, so both sides must arrive at
  // identical floats.
  EXPECT_EQ(placement.scale, scale);
  // Transforming a point uses position, rotation and scale together, which also tests the order in
  // which they are applied.
  const Vec3 moved = placement.TransformPoint({1, 1, 1}), expected = t.TransformPoint({1, 1, 1});
  EXPECT_NEAR(Length(moved - expected), 0, 1e-4);
}

}  // namespace
}  // namespace platform
