#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace platform {

// A polyline through its points, a flat ribbon `width` wide facing the camera. Points are in
// world space, or relative to the object when `useWorldSpace` is off.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  float width = 0.1f;
  Color color{1, 1, 1, 1};
  bool useWorldSpace = true;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  // Grows or shrinks the line; new points are at the origin.
  void SetPositionCount(int count);
  // Sets point `index`; an index past the end is an error.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
};

}  // namespace platform
