/*
 * Provides constexpr helpers that scale, shift or replace one component of a vector. Arguments are
 * taken by value, so the caller's vector stays unchanged and only the returned one carries the
 * edit. Calls can be nested to edit several components.
 */
#pragma once

#include "platform/core/math.h"

// Component-wise editing of vectors: each returns a copy with one component changed.
namespace Zorvik {

using platform::Vec2;
using platform::Vec3;

// ScaleX of (2, 3, 4) by 5 gives (10, 3, 4).
constexpr Vec3 ScaleX(Vec3 v, float value) { return {v.x * value, v.y, v.z}; }
constexpr Vec3 ScaleY(Vec3 v, float value) { return {v.x, v.y * value, v.z}; }
constexpr Vec3 ScaleZ(Vec3 v, float value) { return {v.x, v.y, v.z * value}; }
// AddX of 5 to (2, 3, 4) gives (7, 3, 4).
constexpr Vec3 AddX(Vec3 v, float value) { return {v.x + value, v.y, v.z}; }
constexpr Vec3 AddY(Vec3 v, float value) { return {v.x, v.y + value, v.z}; }
constexpr Vec3 AddZ(Vec3 v, float value) { return {v.x, v.y, v.z + value}; }
// WithX ignores the old component: (2, 3, 4) with 5 gives (5, 3, 4).
constexpr Vec3 WithX(Vec3 v, float value) { return {value, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float value) { return {v.x, value, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float value) { return {v.x, v.y, value}; }

constexpr Vec2 ScaleX(Vec2 v, float value) { return {v.x * value, v.y}; }
constexpr Vec2 ScaleY(Vec2 v, float value) { return {v.x, v.y * value}; }
constexpr Vec2 AddX(Vec2 v, float value) { return {v.x + value, v.y}; }
constexpr Vec2 AddY(Vec2 v, float value) { return {v.x, v.y + value}; }
constexpr Vec2 WithX(Vec2 v, float value) { return {value, v.y}; }
constexpr Vec2 WithY(Vec2 v, float value) { return {v.x, value}; }

}  // namespace Zorvik
