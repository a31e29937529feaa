#include "platform/render/lighting.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace platform {
namespace {

// The share of the cone, from its edge inwards, over which a spot fades in.
constexpr float kSpotSoftEdge = 0.2f;

}  // namespace

LightSource MakeLightSource(const Light& light) {
  const WorldPlacement t = WorldPlacement::Of(light.GetTransform());
  const float half = std::clamp(light.spotAngle, 0.0f, 179.0f) * 0.5f * kDegToRad;
  return LightSource{light.type,
                     t.position,
                     Normalized(t.rotation * Vec3::Forward()),
                     {light.color.r * light.intensity, light.color.g * light.intensity,
                      light.color.b * light.intensity, 1},
                     light.range,
                     std::cos(half),
                     std::cos(half * (1 - kSpotSoftEdge))};
}

}  // namespace platform
