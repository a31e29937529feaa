#pragma once

#include "platform/core/math.h"

namespace platform {

// A half-line in world space. Queries normalise the direction themselves.
struct Ray {
  Vec3 origin;
  Vec3 direction;
};

}  // namespace platform
