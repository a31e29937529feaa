/*
 * Builds a tree of objects, drives the lifecycle calls of their components and tears both down.
 * Objects are owned through roots_ and each object's child list, while components_ holds plain
 * pointers in creation order for the frame loops. Activate wakes what was built before it, and
 * Register wakes what is added to a live scene later. Starts and deferred destruction wait in
 * lists that RunStarts and EndOfFrame drain, and Unload ends the scene's life once.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
std::uint64_t NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

Scene::Scene(std::string name, const Clock& clock) : name_(std::move(name)), serial_(NextSerial()), routines_(clock) {}

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  // The object is put among the roots first because Reparent takes it out of the list that owns
  // it. The false keeps its local placement as it is.
  if (parent) ref.GetTransform().SetParent(parent, false);
  return ref;
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->destroyed_ || root->Name() != first) continue;
    // A path without a slash ends here; otherwise the root searches the rest, "Window/Ok" for
    // "Canvas/Window/Ok". A root whose search fails does not end the loop, so a second root of the
    // same name gets its turn.
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::Register(Component& component) {
  components_.push_back(&component);
  GameObject& object = component.GetGameObject();
  // Before Activate, or under an inactive object, the component is only listed and gets no calls
  // here.
  if (!live_ || !object.ActiveInHierarchy()) return;
  component.awoken_ = true;
  ComponentCalls::Awake(component);
  // Everything is tested again because Awake may have disabled or destroyed the component or
  // deactivated its object.
  if (component.enabled_ && !component.enabledCalled_ && !component.destroyed_ &&
      object.ActiveInHierarchy()) {
    component.enabledCalled_ = true;
    ComponentCalls::OnEnable(component);
    QueueStart(component);
  }
}

void Scene::QueueStart(Component& component) {
  if (!component.started_) pendingStart_.emplace_back(&component);
}

void Scene::Reparent(GameObject& object, GameObject* parent) {
  std::vector<std::unique_ptr<GameObject>>& from =
      object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
  // Thrown before either list is touched, so a failed move leaves the tree as it was.
  if (it == from.end()) throw std::logic_error("object '" + object.Name() + "' is not in its parent");
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  std::vector<std::unique_ptr<GameObject>>& to = parent ? parent->children_ : roots_;
  // The object becomes the last of its new siblings: moving B from [A, B, C] to [D] leaves [A, C]
  // and [D, B].
  to.push_back(std::move(owned));
  object.parent_ = parent;
  object.RefreshActiveInHierarchy();
}

void Scene::Activate() {
  if (live_) return;
  // Set before the loop, so that a component added by an Awake is woken by Register at once.
  live_ = true;
  // Everything the file made exists before the first Awake runs; each object's subtree is
  // woken in scene order.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    GameObject& root = *roots_[i];
    if (root.activeSelf_ && !root.destroyed_) root.Activate();
  }
}

void Scene::RunStarts() {
  // Start may enable further components; they start in the same pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    // An entry skipped here is still dropped by the clear below, so a component inactive now needs
    // queueing again to start. The started_ test also lets a component queued twice start once.
    if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    ComponentCalls::Start(*c);
  }
  pendingStart_.clear();
}

// In a live scene enabledCalled_ holds exactly when the component is active and enabled;
// testing it here keeps the frame loop to two flags and the call.
void Scene::FixedUpdate() {
  // Walked by index, since a call may add components and move the vector's storage, which would
  // invalidate iterators. Destroyed ones leave null slots, so positions hold during the walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && !c->skipFixedUpdate_ && c->enabledCalled_ && c->started_) ComponentCalls::FixedUpdate(*c);
  }
}

void Scene::Update() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && !c->skipUpdate_ && c->enabledCalled_ && c->started_) ComponentCalls::Update(*c);
  }
}

void Scene::LateUpdate() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && !c->skipLateUpdate_ && c->enabledCalled_ && c->started_) ComponentCalls::LateUpdate(*c);
  }
}

void Scene::Destroy(GameObject& object) {
  // destroyed_ stays false until EndOfFrame drains the list, so a second request in the same frame
  // adds a second entry.
  if (!object.destroyed_) destroyObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (!component.destroyed_) destroyComponents_.emplace_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  // The callbacks run over the whole subtree while its objects still exist; only then does Free
  // release the memory.
  DestroySubtree(object);
  Free(object);
}

void Scene::RunDestroy(Component& c) {
  if (c.destroyed_) return;
  if (c.enabledCalled_) {
    // Cleared before the call, so a nested destroy from OnDisable cannot run OnDisable twice.
    // Setting destroyed_ before OnDestroy guards that call in the same way.
    c.enabledCalled_ = false;
    ComponentCalls::OnDisable(c);
  }
  c.destroyed_ = true;
  if (c.awoken_) ComponentCalls::OnDestroy(c);
  c.MarkDead();
  routines_.StopAll(&c);
  auto it = std::find(components_.begin(), components_.end(), &c);
  if (it != components_.end()) {
    *it = nullptr;
    // The slot is nulled, not erased, as this may run inside a frame loop: erasing slot 1 while
    // the loop stands there would move slot 2 into it, and the loop would step past that
    // component.
    holesInComponents_ = true;
  }
}

void Scene::DestroySubtree(GameObject& object) {
  object.destroyed_ = true;
  // Children go before the object's own components, so a parent's OnDestroy runs after those of
  // its descendants.
  for (std::size_t i = 0; i < object.children_.size(); ++i) DestroySubtree(*object.children_[i]);
  for (std::size_t i = 0; i < object.components_.size(); ++i) RunDestroy(*object.components_[i]);
  object.MarkDead();
}

void Scene::Free(GameObject& object) {
  std::vector<std::unique_ptr<GameObject>>& siblings =
      object.parent_ ? object.parent_->children_ : roots_;
  // Erasing the owning pointer deletes the object with its children, so the reference must not be
  // used afterwards.
  std::erase_if(siblings, [&](const auto& p) { return p.get() == &object; });
}

void Scene::EndOfFrame() {
  // Destroying may queue more destruction (OnDestroy destroys others): drain until empty.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    // Moved into a local list because callbacks may append to the member while this one is walked;
    // the outer loop picks up what they add.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (Ref<Component>& ref : components) {
      Component* c = ref.Get();
      if (!c || c->destroyed_) continue;
      RunDestroy(*c);
      auto& owned = c->GetGameObject().components_;
      std::erase_if(owned, [&](const auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (Ref<GameObject>& ref : objects) {
      if (GameObject* o = ref.Get()) DestroyImmediate(*o);
    }
  }
  if (holesInComponents_) {
    std::erase(components_, nullptr);
    holesInComponents_ = false;
  }
}

void Scene::Unload() {
  if (unloaded_) return;
  // Set first, so the destructor's call does nothing after an explicit Unload.
  unloaded_ = true;
  for (Component* c : components_) {
    if (c && c->enabledCalled_ && !c->destroyed_) {
      c->enabledCalled_ = false;
      ComponentCalls::OnDisable(*c);
    }
  }
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_) ComponentCalls::OnDestroy(*c);
    c->MarkDead();
    routines_.StopAll(c);
  }
  live_ = false;
  components_.clear();
  pendingStart_.clear();
  destroyObjects_.clear();
  destroyComponents_.clear();
  // Last, because it frees the objects that the lists above point to.
  roots_.clear();
}

}  // namespace platform
