#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/world_geometry.h"

namespace platform {

class Scene;
struct RenderSettings;

// Draws the scene's 3D world as the main camera (Camera::Main()) sees it into the renderer's
// current target of width × height pixels: clears to the camera's background colour, then
// meshes and lines, lit by the scene's active lights and the ambient light, with fog. No
// camera: clears to black. All triangles go out in one SDL_RenderGeometry call, back to front.
class WorldRenderer {
 public:
  explicit WorldRenderer(SDL_Renderer* renderer);
  // Throws std::runtime_error with SDL's message when SDL fails, and std::invalid_argument
  // for a size that is not positive.
  void Draw(const Scene& scene, const RenderSettings& settings, int width, int height);

 private:
  SDL_Renderer* renderer_;
  WorldGeometry geometry_;
  std::vector<SDL_Vertex> vertices_;  // kept between frames
};

}  // namespace platform
