#pragma once

#include <cstdint>
#include <limits>

namespace platform {

// a + b clamped to the range of int, for counters that must never wrap.
constexpr int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace platform
