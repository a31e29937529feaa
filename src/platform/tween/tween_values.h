#pragma once

#include <cmath>
#include <concepts>
#include <limits>

#include "platform/core/math.h"

namespace platform {

// The kinds of value a tween can animate through a getter and a setter.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
                     std::same_as<T, Vec3> || std::same_as<T, Color> || std::same_as<T, Quat>;

// The value a fraction `t` of the way from `a` to `b`. The ends are exact (no rounding error
// at 0 or 1), so a finished tween leaves exactly its end value; fractions outside 0..1 (from
// the Back and Elastic eases) extrapolate.
inline float Interpolate(float a, float b, float t) {
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  return a + (b - a) * t;
}

inline int Interpolate(int a, int b, float t) {
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  const double v = std::round(a + (static_cast<double>(b) - a) * t);
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) {
  return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)};
}

inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) {
  return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}

inline Color Interpolate(Color a, Color b, float t) {
  return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
          Interpolate(a.a, b.a, t)};
}

// Rotations turn the shortest way round.
inline Quat Interpolate(Quat a, Quat b, float t) {
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  return Slerp(a, b, t);
}

}  // namespace platform
