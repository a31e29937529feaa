#pragma once

#include "platform/core/math.h"
#include "platform/physics/body_id.h"

namespace platform {

// The first contact of a ray or a swept shape. For a sweep, distance is how far the
// shape travelled before touching and point lies on the surface it touched.
struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  BodyId body = kNoBody;
  void* userData = nullptr;
};

}  // namespace platform
