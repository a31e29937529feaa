#include "platform/render/lighting.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace platform {
namespace {

// The share of the cone, from its edge inwards, over which a spot fades in.
constexpr float kSpotSoftEdge = 0.2f;

float Smoothstep(float edge0, float edge1, float x) {
  if (edge1 <= edge0) return x >= edge1 ? 1.0f : 0.0f;
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Smooth inverse-square-like falloff that reaches zero exactly at the range.
float RangeFalloff(float distanceSquared, float range) {
  if (range <= 0) return 0;
  const float f = std::clamp(1 - distanceSquared / (range * range), 0.0f, 1.0f);
  return f * f;
}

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

Color IncidentLight(Vec3 position, Vec3 normal, std::span<const LightSource> lights, Color ambient) {
  Color sum{ambient.r, ambient.g, ambient.b, 1};
  for (const LightSource& light : lights) {
    Vec3 toLight = -light.direction;
    float strength = 1;
    if (light.type != LightType::DIRECTIONAL) {
      const Vec3 offset = light.position - position;
      const float distanceSquared = Dot(offset, offset);
      strength = RangeFalloff(distanceSquared, light.range);
      if (strength <= 0) continue;
      toLight = offset / std::sqrt(std::max(distanceSquared, 1e-12f));
      if (light.type == LightType::SPOT) {
        strength *= Smoothstep(light.cosOuter, light.cosInner, Dot(-toLight, light.direction));
      }
    }
    const float lambert = Dot(normal, toLight);
    if (lambert <= 0 || strength <= 0) continue;
    const float k = lambert * strength;
    sum.r += light.color.r * k;
    sum.g += light.color.g * k;
    sum.b += light.color.b * k;
  }
  return sum;
}

}  // namespace platform
