/*
 * Tracks which listening renderers of a scene are in the camera's view and announces those that
 * have just entered it. Renderers join and leave through Add and Remove, each remembering its own
 * slot so that leaving needs no search. Update settles the visible flags first and makes the calls
 * afterwards. A change to the list raises its version, which tells AnyListening that its stored
 * answer is out of date.
 */
#include "platform/render/visibility_system.h"

#include <optional>

#include "platform/render/camera_view.h"
#include "platform/render/renderer_bounds.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

bool HasListeners(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (!dynamic_cast<const Renderer*>(component.get())) return true;
  }
  return false;
}

}  // namespace

bool VisibilitySystem::Listens(Renderer& renderer) {
  const GameObject& object = renderer.GetGameObject();
  if (object.Components().size() != renderer.componentsSeen_) {
    renderer.componentsSeen_ = object.Components().size();
    renderer.hasListeners_ = HasListeners(object);
  }
  return renderer.hasListeners_;
}

VisibilitySystem::~VisibilitySystem() {
  // Renderers may outlive the list, and their destructors would otherwise call Remove on it.
  for (Renderer* renderer : renderers_) renderer->listedIn_ = nullptr;
}

void VisibilitySystem::Add(Renderer& renderer) {
  if (renderer.listedIn_) renderer.listedIn_->Remove(renderer);
  renderer.listedIn_ = this;
  ++listVersion_;
  renderer.listIndex_ = renderers_.size();
  renderers_.push_back(&renderer);
}

void VisibilitySystem::Remove(Renderer& renderer) {
  if (renderer.listedIn_ != this) return;
  ++listVersion_;
  // Swap-remove: the last renderer takes the leaving one's place.
  Renderer* last = renderers_.back();
  renderers_[renderer.listIndex_] = last;
  // The moved renderer must learn its new slot, or its own removal would later overwrite another's
  // entry. When the leaving renderer is itself the last, both assignments change nothing.
  last->listIndex_ = renderer.listIndex_;
  renderers_.pop_back();
  renderer.listedIn_ = nullptr;
}

bool VisibilitySystem::AnyListening(const Scene& scene) {
  if (checkedScene_ == &scene && checkedStructure_ == scene.StructureVersion() &&
      checkedList_ == listVersion_) {
    return anyListening_;
  }
  anyListening_ = false;
  for (Renderer* renderer : renderers_) {
    if (&renderer->GetScene() != &scene) continue;
    // Listens stands first so that it runs for each of the scene's renderers, even once the answer
    // is known.
    anyListening_ = Listens(*renderer) || anyListening_;
  }
  checkedScene_ = &scene;
  checkedStructure_ = scene.StructureVersion();
  checkedList_ = listVersion_;
  return anyListening_;
}

void VisibilitySystem::Update(const Scene& scene, const CameraParams* camera) {
  entered_.clear();
  std::optional<CameraView> view;
  if (camera) view.emplace(*camera);
  for (Renderer* renderer : renderers_) {
    if (&renderer->GetScene() != &scene) continue;
    if (!Listens(*renderer)) continue;
    const std::optional<BoundingSphere> bounds = view ? WorldBounds(*renderer) : std::nullopt;
    // A renderer without bounds counts as out of view, as does everything when there is no camera.
    const bool visible = bounds && view->SphereInView(bounds->centre, bounds->radius);
    if (visible && !renderer->visible_) entered_.emplace_back(renderer);
    renderer->visible_ = visible;
  }
  // Called after the pass: a visibility call may change the scene and the list.
  for (const Ref<Renderer>& entered : entered_) {
    Renderer* renderer = entered.Get();
    // An earlier call in this loop may have destroyed or disabled this renderer.
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    const Ref<GameObject> object(&renderer->GetGameObject());
    // The object and its component count are checked again on each turn, because the call just
    // made may have changed either.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
      Component& component = *object->Components()[i];
      if (component.IsActiveAndEnabled()) ComponentCalls::OnBecameVisible(component);
    }
  }
}

}  // namespace platform
