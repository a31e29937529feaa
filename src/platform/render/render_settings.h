#pragma once

#include <array>
#include <tuple>

#include "platform/core/math.h"
#include "platform/data/data_fields.h"
#include "platform/scene/component.h"

namespace platform {

enum class FogMode { LINEAR, EXPONENTIAL, EXPONENTIAL_SQUARED };

constexpr auto EnumEntries(FogMode) {
  return std::array{EnumEntry<FogMode>{"LINEAR", FogMode::LINEAR},
                    EnumEntry<FogMode>{"EXPONENTIAL", FogMode::EXPONENTIAL},
                    EnumEntry<FogMode>{"EXPONENTIAL_SQUARED", FogMode::EXPONENTIAL_SQUARED}};
}

// The scene-wide look: ambient light and fog. The engine holds one; a scene's
// `SceneEnvironment` sets it when the scene loads, and code may change it while it runs.
struct RenderSettings {
  Color ambientLight{0.2f, 0.2f, 0.22f, 1};
  bool fog = false;
  FogMode fogMode = FogMode::EXPONENTIAL_SQUARED;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;

  // How much of a surface's own colour is left at `distance` from the camera: 1 without fog.
  float FogKeep(float distance) const;
};

constexpr auto DataFields(RenderSettings*) {
  return std::tuple{DataField{"ambientLight", &RenderSettings::ambientLight}, DataField{"fog", &RenderSettings::fog},
                    DataField{"fogMode", &RenderSettings::fogMode}, DataField{"fogColor", &RenderSettings::fogColor},
                    DataField{"fogDensity", &RenderSettings::fogDensity},
                    DataField{"fogStartDistance", &RenderSettings::fogStartDistance},
                    DataField{"fogEndDistance", &RenderSettings::fogEndDistance}};
}

// Authored scene data for the engine's RenderSettings, applied when the object is created in
// the scene.
class SceneEnvironment : public Component {
 public:
  RenderSettings settings;

 protected:
  void Awake() override;
};

}  // namespace platform
