/*
 * Chooses one colour scheme, paints with it and then writes the fog settings. Awake has to run
 * before Start, because it clears testScheme outside an authoring tool and Start reads that value
 * to choose between a forced and a drawn scheme. Without schemes the painting is skipped, but the
 * fog is still set.
 */
#include "framework/levels/color_theme_manager.h"

#include <stdexcept>
#include <string>

#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/random/random.h"
#include "platform/render/render_settings.h"

namespace Zorvik {

void ColorThemeManager::Awake() {
  if (!InsideAuthoringTool()) testScheme = -1;
}

void ColorThemeManager::Start() {
  platform::Engine& engine = platform::Engine::Current();
  if (!schemes.empty()) {
    const int count = static_cast<int>(schemes.size());
    if (testScheme >= count) {
      throw std::out_of_range("ColorThemeManager on \"" + GetGameObject().Path() + "\": testScheme " +
                              std::to_string(testScheme) + " is past its " + std::to_string(count) + " schemes");
    }
    // With three schemes, a testScheme of 2 forces the last one, and -1 draws an index from 0 to
    // 2.
    const int index = testScheme >= 0 ? testScheme : engine.GetRandom().Range(0, count);
    // Kept as a copy, so CurrentColorScheme does not follow later edits to the list.
    currentColorScheme_ = schemes[static_cast<std::size_t>(index)];
    Paint(currentColorScheme_);
  }
  platform::RenderSettings& rendering = engine.Rendering();
  rendering.fog = enableFog;
  rendering.fogMode = platform::FogMode::EXPONENTIAL_SQUARED;
  rendering.fogDensity = fogDensity;
}

void ColorThemeManager::Paint(const ColorScheme& scheme) {
  if (camera) camera->backgroundColor = scheme.primary;
  platform::Engine::Current().Rendering().fogColor = scheme.primary;
  const auto paint = [this](const std::vector<std::shared_ptr<platform::Material>>& materials, platform::Color color) {
    for (const auto& material : materials) {
      if (!material) throw std::runtime_error("ColorThemeManager on \"" + GetGameObject().Path() + "\" lists an empty material");
      material->SetColor("_BaseColor", color);
    }
  };
  paint(primaries, scheme.primary);
  paint(secundaries, scheme.secundary);
}

}  // namespace Zorvik
