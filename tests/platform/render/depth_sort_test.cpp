/*
 * Checks the depth sorter against std::stable_sort on mixed signs, zeros, extreme magnitudes and
 * many repeats. The sorter returns indices into the input, farthest first, rather than the sorted
 * depths.
 */
#include "platform/render/depth_sort.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DepthSorter, OrdersFarthestFirstKeepingTiesInOrderAcrossSignsAndRepeats) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> depth(-50, 500);
  std::vector<float> depths{0.0f, -0.0f, 3, 3, -1, 1e-30f, -1e-30f, 1e30f};
  // Every tenth depth is 3, giving some 500 ties to test stability with.
  for (int i = 0; i < 5000; ++i) depths.push_back(i % 10 == 0 ? 3.0f : depth(random));

  std::vector<std::uint32_t> expected(depths.size());
  std::iota(expected.begin(), expected.end(), 0u);
  std::stable_sort(expected.begin(), expected.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return depths[a] > depths[b]; });
  DepthSorter sorter;
  const auto order = sorter.Sort(depths);
  ASSERT_EQ(order.size(), depths.size());
  // Compares depths, not indices, so this loop says nothing about the order of ties; the pass over
  // the threes below checks that.
  for (std::size_t i = 0; i < order.size(); ++i) {
    // −0 and +0 are equal depths, but the sort sees their bits; either order is right.
    if (depths[order[i]] == depths[expected[i]]) continue;
    ADD_FAILURE() << "at " << i << ": " << depths[order[i]] << " where " << depths[expected[i]] << " belongs";
    break;
  }
  std::vector<std::uint32_t> threes;
  for (const std::uint32_t i : order) {
    if (depths[i] == 3) threes.push_back(i);
  }
  EXPECT_TRUE(std::is_sorted(threes.begin(), threes.end())) << "equal depths must keep their order";
  // Reuses the sorter after a large input, so leftovers from the earlier sort would show.
  EXPECT_TRUE(sorter.Sort({}).empty());
}

}  // namespace
}  // namespace platform
