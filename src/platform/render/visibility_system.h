#pragma once

#include <vector>

#include "platform/core/life.h"
#include "platform/render/camera_projection.h"
#include "platform/render/renderer.h"

namespace platform {

class Scene;

// Tells objects when the main camera starts to see them: each frame it checks every active
// renderer's bounds against the camera's view, and for a renderer that was out of view (or
// newly enabled) and is now in it, calls OnBecameVisible on its object's active components.
// Staying in view calls nothing; leaving and coming back calls again.
class VisibilitySystem {
 public:
  // With no camera nothing is in view.
  void Update(const Scene& scene, const CameraParams* camera);

 private:
  // Kept between frames so a steady frame allocates nothing.
  std::vector<Ref<Renderer>> entered_;
};

}  // namespace platform
