#pragma once

#include <climits>
#include <cstdint>

namespace Zorvik {

// Sums and products of coins that stop at the 32-bit limits instead of wrapping around: a
// bank of 2147483647 coins stays there rather than turning negative.
constexpr int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

constexpr int SaturatingMultiply(int a, int b) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  return product > INT_MAX ? INT_MAX : product < INT_MIN ? INT_MIN : static_cast<int>(product);
}

}  // namespace Zorvik
