/*
 * Finds the swing that `u` falls in and scales its half sine: with vibrato 4 and elasticity 0.5, u
 * = 0.375 is halfway through swing 1, giving -0.5 * 0.75 = -0.375.
 */
#include "platform/tween/punch_curve.h"

#include <cmath>

#include "platform/core/math.h"

namespace platform {

float PunchOffset(float u, int vibrato, float elasticity) {
  if (!(u > 0.0f) || u >= 1.0f || vibrato < 1) return 0.0f;
  const float scaled = u * static_cast<float>(vibrato);
  const int swing = static_cast<int>(scaled);
  const float within = scaled - static_cast<float>(swing);
  const float size = static_cast<float>(vibrato - swing) / static_cast<float>(vibrato);
  const float direction = swing % 2 == 0 ? 1.0f : -elasticity;
  return direction * size * std::sin(kPi * within);
}

}  // namespace platform
