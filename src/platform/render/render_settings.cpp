/*
 * Works out how much colour fog leaves at a distance, and replaces the engine's settings with a
 * scene's when its component awakes.
 */
#include "platform/render/render_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"

namespace platform {

float RenderSettings::FogKeep(float distance) const {
  if (!fog) return 1;
  float keep = 1;
  switch (fogMode) {
    case FogMode::LINEAR: {
      const float span = fogEndDistance - fogStartDistance;
      // With start 0 and end 300, distance 75 keeps 0.75. An empty or reversed span becomes a hard
      // edge at the end distance, which avoids dividing by zero.
      keep = span <= 0 ? (distance < fogEndDistance ? 1.0f : 0.0f) : (fogEndDistance - distance) / span;
      break;
    }
    case FogMode::EXPONENTIAL: keep = std::exp(-fogDensity * distance); break;
    case FogMode::EXPONENTIAL_SQUARED: {
      const float d = fogDensity * distance;
      keep = std::exp(-d * d);
      break;
    }
  }
  return std::clamp(keep, 0.0f, 1.0f);
}

void SceneEnvironment::Awake() { Engine::Current().Rendering() = settings; }

}  // namespace platform
