#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/float_range.h"
#include "framework/core/number_to_string.h"
#include "framework/core/utils.h"
#include "framework/core/vector_extensions.h"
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
  const BetweenCase cases[] = {{5, 5, 10, true},   {10, 5, 10, true},
                               {4.99f, 5, 10, false}, {7, 10, 5, false},
                               {std::nanf(""), 0, 10, false}};
  for (const BetweenCase& c : cases) {
    EXPECT_EQ(Utils::IsBetween(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
  }
}

TEST(FloatRange, PicksUpToMaxPlusATenth) {
  testing_support::TestEngine engine;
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
  EXPECT_EQ(&NumberToString::GetNumberString(9), &NumberToString::NUMBERS()[9]);
  EXPECT_EQ(NumberToString::GetNumberString(10), "");
  EXPECT_EQ(NumberToString::GetNumberString(-1), "");
}

TEST(NumberToString, GetStringsWritesDigitsUnitsFirst) {
  const std::string keep = "keep";
  std::array<const std::string*, 5> five{&keep, &keep, &keep, &keep, &keep};
  EXPECT_EQ(NumberToString::GetStrings(407, five), 3);
  EXPECT_EQ(*five[0], "7");
  EXPECT_EQ(*five[1], "0");
  EXPECT_EQ(*five[2], "4");
  EXPECT_EQ(five[3], &keep);
  EXPECT_EQ(five[4], &keep);

  std::array<const std::string*, 3> three{};
  EXPECT_EQ(NumberToString::GetStrings(12345, three), 3);
  EXPECT_EQ(*three[0] + *three[1] + *three[2], "543");

  std::array<const std::string*, 2> untouched{&keep, &keep};
  EXPECT_EQ(NumberToString::GetStrings(0, untouched), 0);
  EXPECT_EQ(NumberToString::GetStrings(-5, untouched), 0);
  EXPECT_EQ(untouched[0], &keep);
  EXPECT_EQ(NumberToString::GetStrings(7, std::span<const std::string*>{}), 0);
}

TEST(NumberToString, AnInstanceCachesItsTextsAndReturnsTheSameObject) {
  const NumberToString percent(100, "", "%");
  EXPECT_EQ(percent.GetNumberToString(0), "0%");
  EXPECT_EQ(percent.GetNumberToString(100), "100%");
  const NumberToString small(3, "x");
  EXPECT_EQ(small.GetNumberToString(3), "x3");
  EXPECT_EQ(&small.GetNumberToString(3), &small.GetNumberToString(3));
  EXPECT_EQ(small.GetNumberToString(4), "");
  EXPECT_EQ(small.GetNumberToString(-1), "");
  EXPECT_THROW(NumberToString(-2), std::invalid_argument);
}

}  // namespace
