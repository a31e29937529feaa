#pragma once

#include <tuple>

#include "platform/data/data_fields.h"

namespace Zorvik {

// Two floats from data, with a random pick between them. Nothing checks min <= max.
struct FloatRange {
  float min = 0;
  float max = 0;

  // Uniform in [min, max + 0.1], both ends included, from the shared generator.
  float GetRandom() const;
};

constexpr auto DataFields(FloatRange*) {
  return std::tuple{platform::DataField{"min", &FloatRange::min},
                    platform::DataField{"max", &FloatRange::max}};
}

}  // namespace Zorvik
