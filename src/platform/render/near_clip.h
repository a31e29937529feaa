#pragma once

#include <array>

#include "platform/core/math.h"

namespace platform {

// A triangle corner in camera space with the colour it carries.
struct ClipVertex {
  Vec3 position;
  Color color;
};

// The part of a triangle at depth z >= `nearZ`, as a convex polygon in the same winding:
// none (0 corners), the triangle itself or a smaller one (3), or a quadrilateral (4). Corners
// made on the plane take the colour interpolated along their edge.
struct ClippedPolygon {
  std::array<ClipVertex, 4> corners;
  int count = 0;
};

ClippedPolygon ClipToNearPlane(const std::array<ClipVertex, 3>& triangle, float nearZ);

}  // namespace platform
