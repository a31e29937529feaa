/*
 * Exercises small helpers: vector functions that return a changed copy, a range check, a random
 * float range, cached number texts and a ray cast through a screen point. Most are called
 * directly, while the random and ray tests create an engine first. The number tests compare
 * addresses as well as text, since those helpers hand out references or pointers to stored
 * strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/float_range.h"
#include "framework/core/number_to_string.h"
#include "framework/core/utils.h"
#include "framework/core/vector_extensions.h"
#include "platform/data/register_platform.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace {

using namespace Zorvik;

TEST(VectorExtensions, ChangeOneComponentAndCopyTheRest) {
  EXPECT_EQ(WithY(Vec3{1, 2, 3}, 0), (Vec3{1, 0, 3}));
  EXPECT_EQ(ScaleX(Vec2{2, 5}, 3), (Vec2{6, 5}));
  EXPECT_EQ(AddZ(Vec3{1, 2, 3}, -1), (Vec3{1, 2, 2}));
  EXPECT_EQ(ScaleY(Vec3{1, 2, 3}, 2), (Vec3{1, 4, 3}));
  EXPECT_EQ(AddX(Vec2{1, 1}, 1), (Vec2{2, 1}));
  const Vec3 original{1, 2, 3};
  (void)WithX(original, 9);
  EXPECT_EQ(original, (Vec3{1, 2, 3}));
}

struct BetweenCase {
  float value, min, max;
  bool expected;
};

TEST(Utils, IsBetweenIncludesBothEnds) {
  // With min above max, as for 7 in 10..5, no value fits. NaN fails as well, since its ordered
  // comparisons are false.
  const BetweenCase cases[] = {{5, 5, 10, true},   {10, 5, 10, true},
                               {4.99f, 5, 10, false}, {7, 10, 5, false},
                               {std::nanf(""), 0, 10, false}};
  for (const BetweenCase& c : cases) {
    EXPECT_EQ(Utils::IsBetween(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
  }
}

TEST(FloatRange, PicksUpToMaxPlusATenth) {
  testing_support::TestEngine engine;
  // With min equal to max, the plain range would be the single value 2, so any spread comes from
  // the added tenth. Results lie between 2 and 2.1, with 1e-6 allowed for rounding.
  const FloatRange range{2, 2};
  float highest = 0;
  for (int i = 0; i < 500; ++i) {
    const float v = range.GetRandom();
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 2.1f + 1e-6f);
    highest = std::max(highest, v);
  }
  EXPECT_GT(highest, 2.05f) << "the tenth above max is reachable";
}

TEST(NumberToString, SharedDigitsForZeroToNineOnly) {
  EXPECT_EQ(NumberToString::GetNumberString(0), "0");
  EXPECT_EQ(NumberToString::GetNumberString(9), "9");
  // The same address, not just equal text: the digit strings are shared and no new one is made per
  // call.
  EXPECT_EQ(&NumberToString::GetNumberString(9), &NumberToString::NUMBERS()[9]);
  EXPECT_EQ(NumberToString::GetNumberString(10), "");
  EXPECT_EQ(NumberToString::GetNumberString(-1), "");
}

TEST(NumberToString, GetStringsWritesDigitsUnitsFirst) {
  const std::string keep = "keep";
  // Filled with a marker pointer, so slots that GetStrings leaves alone can be told from those it
  // writes.
  std::array<const std::string*, 5> five{&keep, &keep, &keep, &keep, &keep};
  // 407 is split into 7, 0 and 4 from slot 0 upwards, and the result 3 is the number of slots
  // written.
  EXPECT_EQ(NumberToString::GetStrings(407, five), 3);
  EXPECT_EQ(*five[0], "7");
  EXPECT_EQ(*five[1], "0");
  EXPECT_EQ(*five[2], "4");
  EXPECT_EQ(five[3], &keep);
  EXPECT_EQ(five[4], &keep);

  std::array<const std::string*, 3> three{};
  // Five digits meet three slots: the lowest three, 5, 4 and 3, are written and the higher ones
  // dropped, so the count is capped by the span.
  EXPECT_EQ(NumberToString::GetStrings(12345, three), 3);
  EXPECT_EQ(*three[0] + *three[1] + *three[2], "543");

  std::array<const std::string*, 2> untouched{&keep, &keep};
  // Zero writes no digit, just like a negative number, so a caller that wants to show "0" has to
  // handle it separately.
  EXPECT_EQ(NumberToString::GetStrings(0, untouched), 0);
  EXPECT_EQ(NumberToString::GetStrings(-5, untouched), 0);
  EXPECT_EQ(untouched[0], &keep);
  EXPECT_EQ(NumberToString::GetStrings(7, std::span<const std::string*>{}), 0);
}

TEST(NumberToString, AnInstanceCachesItsTextsAndReturnsTheSameObject) {
  const NumberToString percent(100, "", "%");
  EXPECT_EQ(percent.GetNumberToString(0), "0%");
  EXPECT_EQ(percent.GetNumberToString(100), "100%");
  // The size is an inclusive upper bound: 3 covers 0 to 3, so 4 already gives the empty text.
  const NumberToString small(3, "x");
  EXPECT_EQ(small.GetNumberToString(3), "x3");
  EXPECT_EQ(&small.GetNumberToString(3), &small.GetNumberToString(3));
  EXPECT_EQ(small.GetNumberToString(4), "");
  EXPECT_EQ(small.GetNumberToString(-1), "");
  EXPECT_THROW(NumberToString(-2), std::invalid_argument);
}

}  // namespace

namespace {

TEST(Utils, TryGetPointHitsTheFirstColliderOnTheMaskedLayersThroughTheScreenPoint) {
  testing_support::TestEngine engine{platform::RegisterPlatformTypes};
  // The camera looks down +z from the origin; two boxes lie ahead in the middle of the view,
  // the near one on layer 3 and the far one on layer 0.
  platform::Scene& scene = engine.LoadScene("ray", R"({"name": "ray", "objects": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "Near", "layer": 3, "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]},
    {"name": "Far", "position": [0, 0, 10], "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 1]}}]}]})");
  const auto* camera = scene.Find("Camera")->GetComponent<platform::Camera>();
  const platform::Vec2 centre{270, 480};

  platform::SceneHit hit;
  ASSERT_TRUE(Utils::TryGetPoint(hit, centre, ~0u, camera));
  EXPECT_EQ(&hit.collider->GetGameObject(), scene.Find("Near"));
  // The near box is centred at z 5 and is 1 deep, so the ray from the origin meets its front face
  // at 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_EQ(hit.transform, &scene.Find("Near")->GetTransform());

  // Bit n of the mask admits layer n. With bit 0 alone, the near box on layer 3 no longer blocks
  // the far one.
  ASSERT_TRUE(Utils::TryGetPoint(hit, centre, 1u << 0, camera));
  EXPECT_EQ(&hit.collider->GetGameObject(), scene.Find("Far"));

  EXPECT_FALSE(Utils::TryGetPoint(hit, centre, 1u << 5, camera)) << "nothing on layer 5";
  EXPECT_FALSE(Utils::TryGetPoint(hit, {5, 5}, ~0u, camera)) << "nothing at the corner";
  EXPECT_THROW(Utils::TryGetPoint(hit, centre, ~0u, nullptr), std::invalid_argument);
}

}  // namespace
