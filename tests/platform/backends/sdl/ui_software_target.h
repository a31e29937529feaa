#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/backends/sdl/font_library.h"
#include "platform/data/register_platform.h"
#include "platform/ui/picture_library.h"
#include "support/png_reader.h"
#include "support/test_engine.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"

namespace ui_testing {

// An engine with the platform's types and an SDL software renderer drawing into a surface
// of the engine's screen size: the UI pass with no video driver at all.
class SoftwareTarget {
 public:
  explicit SoftwareTarget(int width = 540, int height = 960)
      : engine_([](platform::TypeRegistry& r) { platform::RegisterPlatformTypes(r); }) {
    engine_.Engine().GetScreen() = {width, height};
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  testing_support::TestEngine& Engine() { return engine_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  platform::FontLibrary& Fonts() { return fonts_; }
  platform::PictureLibrary& Pictures() { return pictures_; }

  void Clear(testing_support::Rgb c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
  }
  // A drawn pixel, y down from the top as SDL has it.
  testing_support::Rgb At(int x, int y) const {
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
  }
  // Pixels in [x0, x1) x [y0, y1) that differ from `c`.
  int CountOther(int x0, int y0, int x1, int y1, testing_support::Rgb c) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += At(x, y) == c ? 0 : 1;
    }
    return n;
  }

 private:
  testing_support::TestEngine engine_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  platform::FontLibrary fonts_;
  platform::PictureLibrary pictures_{engine_.Engine().GetResources()};
};

}  // namespace ui_testing
