#include "platform/core/bounded_history.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using platform::BoundedHistory;

std::vector<int> Range(int from, int to) {
  std::vector<int> v(static_cast<std::size_t>(to - from));
  std::iota(v.begin(), v.end(), from);
  return v;
}

TEST(BoundedHistory, KeepsEverythingUntilTwiceItsKeepThenTheLatestInOrder) {
  BoundedHistory<int> history(4);
  for (int i = 0; i < 8; ++i) history.Add(i);
  EXPECT_EQ(history.Records(), Range(0, 8));
  history.Add(8);
  EXPECT_EQ(history.Records(), Range(4, 9)) << "the older half went, the latest four and the new one stay";
}

TEST(BoundedHistory, AnEndlessRunNeverHoldsMoreThanTwiceItsKeepNorLessThanItsKeep) {
  BoundedHistory<int> history(3);
  for (int i = 0; i < 1000; ++i) {
    history.Add(i);
    const auto& r = history.Records();
    ASSERT_LE(r.size(), 6u);
    ASSERT_GE(r.size(), std::min<std::size_t>(3, static_cast<std::size_t>(i + 1)));
    ASSERT_EQ(r.back(), i);
    for (std::size_t k = 1; k < r.size(); ++k) ASSERT_EQ(r[k], r[k - 1] + 1) << "no gap, no reordering";
  }
}

TEST(BoundedHistory, AKeepOfZeroStillKeepsTheLatestRecord) {
  BoundedHistory<int> history(0);
  for (int i = 0; i < 5; ++i) history.Add(i);
  ASSERT_FALSE(history.Records().empty());
  EXPECT_EQ(history.Records().back(), 4);
  history.Clear();
  EXPECT_TRUE(history.Records().empty());
}

}  // namespace
