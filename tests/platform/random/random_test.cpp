/*
 * Checks that a seed fixes the whole sequence and that random ranges respect their bounds.
 */
#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, TheSameSeedGivesTheSameSequence) {
  platform::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    differs = differs || x != c.NextUInt();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
  platform::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = random.Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    seen.insert(n);
    const float f = random.Range(2.0f, 2.1f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 2.1f);
  }
  // With 2000 draws, 0, 1 and 2 must all have turned up.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed integer range returns its first argument instead of failing.
  EXPECT_EQ(random.Range(5, 1), 5);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
