/*
 * Clears the target to the main camera's background and draws over it the triangles that
 * WorldGeometry builds for that camera. Draw copies the vertices into SDL's layout and passes them
 * on with the geometry's indices. The renderer's blend mode is put back afterwards, while its draw
 * colour stays changed.
 */
#include "platform/backends/sdl/world_renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/render/camera.h"

namespace platform {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Check(int result, const char* what) {
  if (result < 0) throw std::runtime_error(std::string("world renderer: ") + what + ": " + SDL_GetError());
}

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!renderer_) throw std::invalid_argument("world renderer: no SDL renderer");
}

void WorldRenderer::Draw(const Scene& scene, const RenderSettings& settings, int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("world renderer: the target must be at least one pixel wide and high");
  }
  // Camera::Main() picks the active scene's camera; this is the same choice in the scene drawn.
  const Camera* camera = Camera::MainOf(scene);
  const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  // The clear is opaque whatever the background's alpha.
  Check(SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255),
        "set the clear colour");
  Check(SDL_RenderClear(renderer_), "clear");
  if (!camera) return;

  geometry_.Build(scene, settings, camera->ParamsFor(static_cast<float>(width), static_cast<float>(height)));
  if (geometry_.Indices().empty()) return;
  // Clearing keeps the capacity, so a frame with no more vertices than an earlier one allocates
  // nothing.
  vertices_.clear();
  for (const ScreenVertex& v : geometry_.Vertices()) {
    // Texture coordinates stay zero because the draw call below gets no texture.
    vertices_.push_back(SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {0, 0}});
  }
  SDL_BlendMode previous = SDL_BLENDMODE_NONE;
  Check(SDL_GetRenderDrawBlendMode(renderer_, &previous), "read the blend mode");
  // Translucent materials blend over what the sort drew before them.
  Check(SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND), "set the blend mode");
  const int drawn = SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                                       geometry_.Indices().data(), static_cast<int>(geometry_.Indices().size()));
  // Restored before the result is checked, so that a failed draw does not leave the renderer
  // blending.
  SDL_SetRenderDrawBlendMode(renderer_, previous);
  Check(drawn, "draw the triangles");
}

}  // namespace platform
