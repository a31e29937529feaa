#pragma once

#include <cstdint>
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
  // Whether a renderer of the scene has an object with more than renderers, the only ones
  // Update checks; without one a frame has nothing to do. Looks again only after the scene's
  // structure or the list of renderers changed.
  bool AnyListening(const Scene& scene);

 private:
  // Whether anything on the renderer's object hears of it coming into view; looked at again
  // only when the object's components change.
  static bool Listens(Renderer& renderer);
  std::vector<Renderer*> renderers_;
  std::uint64_t listVersion_ = 0;
  const Scene* checkedScene_ = nullptr;
  std::uint64_t checkedStructure_ = 0;
  std::uint64_t checkedList_ = 0;
  bool anyListening_ = false;
  // Kept between frames so a steady frame allocates nothing.
  std::vector<Ref<Renderer>> entered_;
};

}  // namespace platform
