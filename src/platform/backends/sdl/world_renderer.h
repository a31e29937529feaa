#pragma once

#include <SDL.h>

namespace platform {

class Scene;
struct RenderSettings;

// The 3D pass of a window frame: the scene as the main camera sees it.
class WorldRenderer {
 public:
  explicit WorldRenderer(SDL_Renderer* renderer);
  // Clears to the main camera's background colour and draws the 3D world into the current target.
  void Draw(const Scene& scene, const RenderSettings& settings, int width, int height);

 private:
  SDL_Renderer* renderer_;
};

}  // namespace platform
