#include "platform/render/visibility_system.h"

#include <optional>

#include "platform/render/camera_view.h"
#include "platform/render/renderer_bounds.h"
#include "platform/render/scene_walk.h"

namespace platform {

void VisibilitySystem::Update(const Scene& scene, const CameraParams* camera) {
  entered_.clear();
  std::optional<CameraView> view;
  if (camera) view.emplace(*camera);
  ForEachActive<Renderer>(scene, [&](Renderer& renderer) {
    const std::optional<BoundingSphere> bounds = view ? WorldBounds(renderer) : std::nullopt;
    const bool visible = bounds && view->SphereInView(bounds->centre, bounds->radius);
    if (visible && !renderer.visible_) entered_.emplace_back(&renderer);
    renderer.visible_ = visible;
  });
  // Called after the walk: a visibility call may change the scene.
  for (const Ref<Renderer>& entered : entered_) {
    Renderer* renderer = entered.Get();
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    const Ref<GameObject> object(&renderer->GetGameObject());
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
      Component& component = *object->Components()[i];
      if (component.IsActiveAndEnabled()) ComponentCalls::OnBecameVisible(component);
    }
  }
}

}  // namespace platform
