#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/data_fields.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
class Material;
}  // namespace platform

namespace Zorvik {

struct ColorScheme {
  platform::Color primary{1, 1, 1, 1};
  platform::Color secundary{1, 1, 1, 1};
};

constexpr auto DataFields(ColorScheme*) {
  return std::tuple{platform::DataField{"primary", &ColorScheme::primary},
                    platform::DataField{"secundary", &ColorScheme::secundary}};
}

// Paints the scene with a randomly drawn pair of colours (camera background, fog and the
// shared materials) and sets the fog.
class ColorThemeManager : public platform::Component {
 public:
  platform::Camera* camera = nullptr;
  std::vector<std::shared_ptr<platform::Material>> primaries;
  std::vector<std::shared_ptr<platform::Material>> secundaries;
  std::vector<ColorScheme> schemes;
  // Forces a scheme, inside an authoring tool only.
  int testScheme = -1;
  bool enableFog = false;
  float fogDensity = 0.01f;

  const ColorScheme& CurrentColorScheme() const { return currentColorScheme_; }

 protected:
  void Awake() override;
  void Start() override;
  // The game runs on its own; a tool that hosts its scenes for authoring says so here.
  virtual bool InsideAuthoringTool() const { return false; }

 private:
  void Paint(const ColorScheme& scheme);

  ColorScheme currentColorScheme_;
};

}  // namespace Zorvik
