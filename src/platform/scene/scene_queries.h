#pragma once

#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

// Searches of a scene's tree, shared by every caller, so each walks it the same way: depth
// first, in scene order, over the objects active in the hierarchy; an inactive or destroyed
// object's subtree is skipped whole. None of them allocates; `match` and `visit` must not add
// or remove objects or components.

// The first active object that `match(const GameObject&)` takes, in `root`'s subtree (root
// included); none when there is none.
template <class Match>
GameObject* FindActiveObject(const GameObject& root, Match&& match) {
  if (!root.ActiveInHierarchy() || root.IsDestroyed()) return nullptr;
  if (match(root)) return const_cast<GameObject*>(&root);
  for (const auto& child : root.Children()) {
    if (GameObject* found = FindActiveObject(*child, match)) return found;
  }
  return nullptr;
}

template <class Match>
GameObject* FindActiveObject(const Scene& scene, Match&& match) {
  for (const auto& root : scene.Roots()) {
    if (GameObject* found = FindActiveObject(*root, match)) return found;
  }
  return nullptr;
}

// The first active object tagged `tag`.
GameObject* FindWithTag(const Scene& scene, std::string_view tag);

// The first active and enabled component of type T on `object` itself that `accept(T&)`
// takes.
template <class T, class Accept>
T* ActiveComponentOn(const GameObject& object, Accept&& accept) {
  for (const auto& component : object.Components()) {
    if (auto* t = ComponentAs<T>(component.get()); t && t->IsActiveAndEnabled() && accept(*t)) return t;
  }
  return nullptr;
}

template <class T>
T* ActiveComponentOn(const GameObject& object) {
  return ActiveComponentOn<T>(object, [](const T&) { return true; });
}

// The first active and enabled component of type T in `root`'s subtree that `accept(T&)`
// takes; every one by default.
template <class T, class Accept>
T* FindActiveComponent(const GameObject& root, Accept&& accept) {
  T* found = nullptr;
  FindActiveObject(root, [&](const GameObject& object) { return (found = ActiveComponentOn<T>(object, accept)); });
  return found;
}

template <class T>
T* FindActiveComponent(const GameObject& root) {
  return FindActiveComponent<T>(root, [](const T&) { return true; });
}

template <class T, class Accept>
T* FindActiveComponent(const Scene& scene, Accept&& accept) {
  T* found = nullptr;
  FindActiveObject(scene, [&](const GameObject& object) { return (found = ActiveComponentOn<T>(object, accept)); });
  return found;
}

// Calls `visit(T&)` for every active and enabled component of type T.
template <class T, class Visit>
void ForEachActive(const GameObject& root, Visit&& visit) {
  FindActiveObject(root, [&](const GameObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* t = ComponentAs<T>(component.get()); t && t->IsActiveAndEnabled()) visit(*t);
    }
    return false;
  });
}

template <class T, class Visit>
void ForEachActive(const Scene& scene, Visit&& visit) {
  for (const auto& root : scene.Roots()) ForEachActive<T>(*root, visit);
}

// The first object named `name`, active or not, depth first in scene order.
GameObject* FindByName(const Scene& scene, std::string_view name);

}  // namespace platform
