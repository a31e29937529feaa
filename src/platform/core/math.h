/*
 * Provides vector, rotation and colour arithmetic by value, with the short operations inline and
 * the longer quaternion work only declared. A rotation is built as a Quat, combined with others by
 * * and applied to a Vec3 by the same operator. Rotating a vector, Inverse and Angle count on unit
 * length, which a Quat filled in by hand does not get by itself.
 */
#pragma once

#include <cmath>

// Small value types of the engine: vectors in world units (y up), rotations as unit
// quaternions, colours of four floats. Plain aggregates, copied freely.
namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator*(float s, Vec2 a) { return a * s; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }

  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // a is the operator's own copy, so += here leaves the caller's vector unchanged.
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return a += b; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return a -= b; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return a *= s; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return a *= s; }
  friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: Cross(Up(), Forward()) is Right(), and swapping the two flips the sign.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
// A vector of almost no length gives the zero vector instead of a division by zero, so a caller
// that needs a direction has to test the result, as LookRotation does.
inline Vec3 Normalized(Vec3 a) {
  const float len = Length(a);
  return len > 1e-12f ? a / len : Vec3{};
}
// t is not clamped: 0 gives a, 1 gives b, and 1.5 goes half the distance beyond b.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

struct Quat {
  // w starts at 1, so a default Quat is the identity and turns nothing.
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat Identity() { return {0, 0, 0, 1}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
  static Quat Euler(Vec3 degrees);
  // Turns +z towards forward and keeps +y as close to up as that allows. A forward of almost no
  // length gives the identity.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

  Vec3 EulerAngles() const;

  // a * b turns by b first and then by a, so the two cannot be swapped.
  friend constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Gives q * v * Inverse(q) with fewer multiplications, for a unit q. With 90 degrees about y and
  // v = (0, 0, 1), t is (1.41, 0, 0), t * w adds (1, 0, 0) and the last cross product adds (0, 0,
  // -1), which leaves (1, 0, 0).
  friend constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * q.w + Cross(u, t);
  }
  friend constexpr bool operator==(Quat, Quat) = default;
};

// The inverse of a unit quaternion.
constexpr Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
Quat Normalized(Quat q);
// Expects unit quaternions; t is not clamped.
Quat Slerp(Quat a, Quat b, float t);
// Angle in degrees between two rotations.
float Angle(Quat a, Quat b);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend constexpr bool operator==(Color, Color) = default;
};

// Alpha is blended like the other channels, and t is not clamped, so a t outside 0 to 1 can give
// channels outside the range of a and b.
constexpr Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace platform
