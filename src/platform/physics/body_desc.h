#pragma once

#include "platform/physics/shape.h"

namespace platform {

// Everything a world needs to place a new body. Scale multiplies the shape as a
// transform's scale would: box extents per axis, a sphere's radius by the largest
// axis, a capsule's radius by the larger of x and z and its height by y.
struct BodyDesc {
  Shape shape;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  int layer = 0;
  bool isTrigger = false;
  void* userData = nullptr;
};

}  // namespace platform
