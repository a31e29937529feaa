#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

// Calls `visit(T&)` for every active and enabled component of type T, walking the scene's
// objects depth first in their order, without allocating. Inactive subtrees are skipped
// whole. `visit` must not add or remove objects or components.
template <class T, class Visit>
void ForEachActive(const GameObject& object, Visit&& visit) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
  for (const auto& component : object.Components()) {
    if (auto* t = dynamic_cast<T*>(component.get()); t && t->IsActiveAndEnabled()) visit(*t);
  }
  for (const auto& child : object.Children()) ForEachActive<T>(*child, visit);
}

template <class T, class Visit>
void ForEachActive(const Scene& scene, Visit&& visit) {
  for (const auto& root : scene.Roots()) ForEachActive<T>(*root, visit);
}

}  // namespace platform
