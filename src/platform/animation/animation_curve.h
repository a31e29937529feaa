#pragma once

#include <tuple>
#include <vector>

#include "platform/data/data_fields.h"

namespace platform {

// One key of a curve: its value at a time and the slopes (value per time unit) on which
// the curve arrives at it and leaves it.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

constexpr auto DataFields(Keyframe*) {
  return std::tuple{DataField{"time", &Keyframe::time}, DataField{"value", &Keyframe::value},
                    DataField{"inTangent", &Keyframe::inTangent}, DataField{"outTangent", &Keyframe::outTangent}};
}

// A keyframed curve: cubic Hermite between neighbouring keys, held at the first and last
// key's value outside them. Keys are in increasing time; a key earlier than the one before
// it is an error at evaluation.
struct AnimationCurve {
  std::vector<Keyframe> keys;

  // A straight line from (time0, value0) to (time1, value1).
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);

  // The curve's value at `time`; 0 for a curve without keys, the first key's value for NaN.
  float Evaluate(float time) const;
};

constexpr auto DataFields(AnimationCurve*) { return std::tuple{DataField{"keys", &AnimationCurve::keys}}; }

}  // namespace platform
