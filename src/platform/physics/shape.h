#pragma once

#include "platform/core/math.h"

namespace platform {

enum class ShapeType { Box, Sphere, Capsule };

// A primitive collision shape in the body's local space, before the body's scale.
// Only the fields of its type are read. The capsule runs along local Y and its height
// is the full length including both caps (a height below 2 * radius gives a sphere).
struct Shape {
  ShapeType type = ShapeType::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
  float radius = 0.5f;
  float height = 2.0f;
  Vec3 center;

  static constexpr Shape Box(Vec3 halfExtents, Vec3 center = {}) {
    return {ShapeType::Box, halfExtents, 0.5f, 2.0f, center};
  }
  static constexpr Shape Sphere(float radius, Vec3 center = {}) {
    return {ShapeType::Sphere, {0.5f, 0.5f, 0.5f}, radius, 2.0f, center};
  }
  static constexpr Shape Capsule(float radius, float height, Vec3 center = {}) {
    return {ShapeType::Capsule, {0.5f, 0.5f, 0.5f}, radius, height, center};
  }
};

}  // namespace platform
