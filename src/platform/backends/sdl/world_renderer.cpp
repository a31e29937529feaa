#include "platform/backends/sdl/world_renderer.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace platform {

namespace {
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// Only the background so far: the world's objects are not drawn yet.
void WorldRenderer::Draw(const Scene&, const RenderSettings&, int, int) {
  const Camera* camera = Camera::Main();
  const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  SDL_RenderClear(renderer_);
}

}  // namespace platform
