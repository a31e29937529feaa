#pragma once

#include <cmath>

namespace Zorvik {

struct Utils {
  // Both ends included; false for a value that is not a number, and for min > max.
  static constexpr bool IsBetween(float value, float min, float max) {
    return value >= min && value <= max;
  }
};

}  // namespace Zorvik
