/*
 * Keeps a scene object's active state in step with its ancestors and runs the lifecycle calls that
 * follow from a change. SetActive records the object's own flag, RefreshActiveInHierarchy combines
 * it with the parent's state, and Activate or Deactivate carries the result down the subtree,
 * components before children. Lifecycle calls may change the tree meanwhile, so state is read
 * again after them.
 */
#include "platform/scene/game_object.h"

#include <stdexcept>

#include "platform/scene/scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    throw std::invalid_argument("layer of '" + name_ + "' must be 0 to 31, got " +
                                std::to_string(layer));
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  if (now) {
    Activate();
  } else {
    Deactivate();
  }
}

void GameObject::Activate() {
  // Worked out again for each object, since a component woken earlier may have switched the parent
  // off; the children then stop here.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (!activeInHierarchy_) return;
  if (scene_->IsLive()) {
    // Index loops: a lifecycle call may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (c.destroyed_) continue;
      if (!c.awoken_) {
        c.awoken_ = true;
        ComponentCalls::Awake(c);
      }
      // Awake may have disabled or destroyed the component or deactivated the object, so all of it
      // is tested after that call.
      if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy_ && !c.destroyed_) {
        c.enabledCalled_ = true;
        ComponentCalls::OnEnable(c);
        scene_->QueueStart(c);
      }
    }
  }
  // A child may move itself under another parent while it wakes: its next sibling then
  // shifts into its slot, and must not be skipped.
  for (std::size_t i = 0; i < children_.size();) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->Activate();
    if (i < children_.size() && children_[i].get() == child) ++i;
  }
}

void GameObject::Deactivate() {
  // Cleared first, so OnDisable already sees the object as inactive.
  activeInHierarchy_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Pairs the calls: a component whose OnEnable never ran gets no OnDisable.
    if (c.enabledCalled_ && !c.destroyed_) {
      c.enabledCalled_ = false;
      ComponentCalls::OnDisable(c);
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject& child = *children_[i];
    if (child.activeInHierarchy_) child.Deactivate();
  }
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) throw std::invalid_argument("cannot add an empty component to '" + name_ + "'");
  if (destroyed_) throw std::logic_error("cannot add a component to destroyed '" + name_ + "'");
  Component& c = *component;
  // The owner is set and the component stored before the scene registers it, so GetGameObject
  // works from then on.
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->Register(c);
  return c;
}

// An empty path gives this object itself. At each level the first living child with the name is
// taken, with no return to a later namesake: if the first "Window" lacks "Button", "Window/Button"
// gives null even when a second "Window" has one.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_) {
      if (!child->destroyed_ && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace platform
