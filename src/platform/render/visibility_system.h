#pragma once

#include <vector>

#include "platform/core/life.h"
#include "platform/render/camera_projection.h"
#include "platform/render/renderer.h"

namespace platform {

class Scene;

// Tells objects when the main camera starts to see them: each frame it checks the bounds of
// every enabled renderer of the scene against the camera's view, and for a renderer that was
// out of view (or newly enabled) and is now in it, calls OnBecameVisible on its object's
// active components. Staying in view calls nothing; leaving and coming back calls again.
// Renderers put themselves on its list while enabled, so a frame walks no scene tree, and a
// renderer whose object has nothing but renderers is not checked at all.
class VisibilitySystem {
 public:
  VisibilitySystem() = default;
  VisibilitySystem(const VisibilitySystem&) = delete;
  VisibilitySystem& operator=(const VisibilitySystem&) = delete;
  ~VisibilitySystem();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  // Only the scene's renderers take part; with no camera nothing is in view.
  void Update(const Scene& scene, const CameraParams* camera);

 private:
  std::vector<Renderer*> renderers_;
  // Kept between frames so a steady frame allocates nothing.
  std::vector<Ref<Renderer>> entered_;
};

}  // namespace platform
