/*
 * Checks a shape description and builds the matching Bullet shape at a given scale. ValidateShape
 * rejects bad sizes of the unscaled shape, while BuildScaledShape raises dimensions that come out
 * too small, so a scale of 0 gives a tiny shape instead of an error. The built shape lives in the
 * caller's storage, and the returned pointer is good only until that storage is filled again.
 */
#include "platform/backends/bullet/bullet_shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/backends/bullet/bullet_convert.h"

namespace platform {
namespace {

// Below this a dimension would make GJK degenerate.
constexpr float kMinDimension = 1e-4f;

bool PositiveFinite(float v) { return std::isfinite(v) && v > 0; }

float Dimension(float v) { return std::max(v, kMinDimension); }

}  // namespace

void ValidateShape(const Shape& shape) {
  const Vec3 c = shape.center;
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) {
    throw std::invalid_argument("physics shape: centre must be finite");
  }
  switch (shape.type) {
    case ShapeType::Box: {
      const Vec3 h = shape.halfExtents;
      if (!PositiveFinite(h.x) || !PositiveFinite(h.y) || !PositiveFinite(h.z)) {
        throw std::invalid_argument("physics shape: box half extents must be positive and finite");
      }
      return;
    }
    case ShapeType::Sphere:
      if (!PositiveFinite(shape.radius)) {
        throw std::invalid_argument("physics shape: sphere radius must be positive and finite");
      }
      return;
    case ShapeType::Capsule:
      if (!PositiveFinite(shape.radius) || !std::isfinite(shape.height) || shape.height < 0) {
        throw std::invalid_argument(
            "physics shape: capsule radius must be positive and its height finite and not negative");
      }
      return;
  }
  throw std::invalid_argument("physics shape: unknown shape type " +
                              std::to_string(static_cast<int>(shape.type)));
}

btConvexShape* BuildScaledShape(BulletShapeStorage& storage, const Shape& shape, Vec3 scale) {
  // Sizes ignore the sign of the scale; mirroring shows only in the centre offset, which
  // BulletBody applies.
  const Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  switch (shape.type) {
    case ShapeType::Box: {
      const Vec3 h = Scale(shape.halfExtents, s);
      // btBoxShape keeps its collision margin inside these extents, so the box is exact.
      return &storage.emplace<btBoxShape>(
          ToBullet(Vec3{Dimension(h.x), Dimension(h.y), Dimension(h.z)}));
    }
    case ShapeType::Sphere:
      // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at (1, 3,
      // 2) becomes 1.5.
      return &storage.emplace<btSphereShape>(
          Dimension(shape.radius * std::max({s.x, s.y, s.z})));
    case ShapeType::Capsule: {
      const float radius = Dimension(shape.radius * std::max(s.x, s.z));
      // Bullet's capsule height is the cylinder between the caps.
      const float cylinder = std::max(shape.height * s.y - 2.0f * radius, 0.0f);
      // shape.height counts the caps: 2 with radius 0.5 at scale 1 leaves a cylinder of 1, and a
      // height under twice the radius leaves a plain sphere.
      return &storage.emplace<btCapsuleShape>(radius, cylinder);
    }
  }
  throw std::invalid_argument("physics shape: unknown shape type");
}

}  // namespace platform
