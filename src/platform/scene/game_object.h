#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/life.h"
#include "platform/scene/component.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/transform.h"

namespace platform {

class Scene;

// A node of the scene graph: a name, a tag, a layer, an active flag, a transform, its
// components and its children. It owns both; the scene owns the top-level objects.
class GameObject : public Trackable {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  // Layers are 0 to 31; others are refused with an exception.
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating calls Awake (first time) and OnEnable on the subtree's enabled components;
  // deactivating calls OnDisable.
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return *scene_; }
  GameObject* Parent() const { return parent_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyed_) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  std::span<const std::unique_ptr<GameObject>> Children() const { return children_; }

  // A descendant by a path of names separated by '/' ("Canvas/Window/Button").
  GameObject* Find(std::string_view path) const;
  // The path of names from the top level down to this object.
  std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;

  void RefreshActiveInHierarchy();
  void Activate();    // lifecycle calls for a subtree that became active
  void Deactivate();  // lifecycle calls for a subtree that became inactive

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace platform
