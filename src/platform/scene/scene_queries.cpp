/*
 * Finds the first object with a given tag or name, depth first, or null. The tag search uses the
 * shared walk over active objects; the name search has its own, as it must also enter inactive
 * subtrees.
 */
#include "platform/scene/scene_queries.h"

namespace platform {

namespace {

GameObject* FindNamed(const GameObject& object, std::string_view name) {
  if (object.Name() == name) return const_cast<GameObject*>(&object);
  for (const auto& child : object.Children()) {
    if (GameObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* FindWithTag(const Scene& scene, std::string_view tag) {
  return FindActiveObject(scene, [tag](const GameObject& object) { return object.CompareTag(tag); });
}

GameObject* FindByName(const Scene& scene, std::string_view name) {
  for (const auto& root : scene.Roots()) {
    if (GameObject* found = FindNamed(*root, name)) return found;
  }
  return nullptr;
}

}  // namespace platform
