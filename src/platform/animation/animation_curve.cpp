/*
 * Builds straight two-key curves and evaluates keyed ones. Evaluate checks the order of the keys,
 * settles times outside them, then blends the two keys around the time.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  // Equal times would divide by zero, so the slope is flat instead.
  const float slope = time1 == time0 ? 0 : (value1 - value0) / (time1 - time0);
  return AnimationCurve{{Keyframe{time0, value0, slope, slope}, Keyframe{time1, value1, slope, slope}}};
}

float AnimationCurve::Evaluate(float time) const {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time < keys[i - 1].time) {
      throw std::invalid_argument("AnimationCurve: key " + std::to_string(i) + " at time " +
                                  std::to_string(keys[i].time) + " comes before the key ahead of it");
    }
  }
  if (keys.empty()) return 0;
  // Past this line the first key lies before the time, so the search below cannot return begin and
  // the span is above zero.
  if (!(time > keys.front().time)) return keys.front().value;
  // The first key at or after `time` ends the segment.
  const auto end = std::lower_bound(keys.begin(), keys.end(), time,
                                    [](const Keyframe& key, float t) { return key.time < t; });
  if (end == keys.end()) return keys.back().value;
  const Keyframe& k0 = *(end - 1);
  const Keyframe& k1 = *end;
  const float span = k1.time - k0.time;
  // From value 0 at time 2 to 10 at time 4, time 3 gives s = 0.5: both values weigh 0.5 and equal
  // slopes cancel, giving 5.
  const float s = (time - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * span * k0.outTangent +
         (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * span * k1.inTangent;
}

}  // namespace platform
