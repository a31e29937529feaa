#pragma once

#include "platform/core/math.h"
#include "platform/render/light.h"

namespace platform {

// A light as the renderer's shader takes it: world placement and the light's settings folded
// into the numbers each surface point needs.
struct LightSource {
  LightType type = LightType::POINT;
  Vec3 position;
  Vec3 direction{0, 0, 1};  // where the light shines (unit length)
  Color color{1, 1, 1, 1};  // already multiplied by the intensity
  float range = 10;
  // Cosines of the half-angles where a spot's cone ends and where its full strength begins.
  float cosOuter = 0;
  float cosInner = 0;
};

// The light the component gives at its object's current world placement.
LightSource MakeLightSource(const Light& light);

}  // namespace platform
