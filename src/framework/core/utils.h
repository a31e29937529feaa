#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/physics/physics_system.h"

namespace platform {
class Camera;
}

namespace Zorvik {

struct Utils {
  // Both ends included; false for a value that is not a number, and for min > max.
  static constexpr bool IsBetween(float value, float min, float max) {
    return value >= min && value <= max;
  }

  // Casts the ray from the camera through a screen point (pixels) into the physics world,
  // without a length limit, against the layers of `mask`; on a hit, `hit` holds the first
  // one. The camera must be given.
  static bool TryGetPoint(platform::SceneHit& hit, platform::Vec2 mousePosition, std::uint32_t mask,
                          const platform::Camera* mainCamera);
};

}  // namespace Zorvik
