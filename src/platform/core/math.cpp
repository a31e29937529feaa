/*
 * Builds quaternions from an axis and angle, from Euler angles or from a look direction, blends
 * and compares them, and reads Euler angles back. Angles go in and out in degrees, while the
 * trigonometry runs on radians. Euler and EulerAngles share one rotation order, so a change to one
 * needs the matching change in the other.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace platform {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 n = Normalized(axis);
  // A quaternion holds the half angle: 90 degrees about y gives y and w of about 0.707 each.
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
  // Ry * Rx * Rz about the unit axes, from the half angles directly.
  const float hx = degrees.x * kDegToRad * 0.5f;
  const float hy = degrees.y * kDegToRad * 0.5f;
  const float hz = degrees.z * kDegToRad * 0.5f;
  const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): rotation = Ry * Rx * Rz.
  const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  Vec3 e;
  e.x = std::asin(sinX);
  // Near 90 degrees of x, from about 89.2, y and z turn about the same axis and cannot be told
  // apart, so the other branch sets z to 0 and gives y the whole turn.
  if (std::fabs(sinX) < 0.9999f) {
    e.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    e.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    e.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    e.z = 0;
  }
  auto wrap = [](float rad) {
    float deg = rad * kRadToDeg;
    if (deg < 0) deg += 360.0f;
    // -30 has become 330 by now; a tiny negative angle can round to exactly 360 and becomes 0.
    return deg >= 360.0f ? deg - 360.0f : deg;
  };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = Normalized(forward);
  if (Length(f) < 1e-6f) return Identity();
  Vec3 r = Cross(up, f);
  // An up parallel to forward gives no right axis, as when looking straight up with the default
  // up; the z axis stands in for it.
  if (Length(r) < 1e-6f) r = Cross(Vec3::Forward(), f);
  r = Normalized(r);
  const Vec3 u = Cross(f, r);
  // Rotation matrix with columns r, u, f to a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  // Each branch takes its root from a component that is well away from zero, so dividing by s
  // stays accurate. s is four times that component: with no rotation the trace is 3, s is 4 and w
  // is 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalized(q);
}

Quat Normalized(Quat q) {
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (len < 1e-12f) return Quat::Identity();
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Quat Slerp(Quat a, Quat b, float t) {
  float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation, so flipping b makes the blend take the shorter way round.
  if (cosTheta < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // For rotations less than about 3.6 degrees apart sinTheta nears 0 and the division below would
  // break down, so they are blended linearly and normalised.
  if (cosTheta > 0.9995f) {
    return Normalized(Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                           a.w + (b.w - a.w) * t});
  }
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1 - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, and the min keeps a dot product rounded above 1
  // from making acos return NaN.
  const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

}  // namespace platform
