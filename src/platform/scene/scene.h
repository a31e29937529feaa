#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/time/routine_scheduler.h"

namespace platform {

class Clock;

// A loaded scene: the tree of objects, the components in creation order (which is scene
// order for a loaded file), the routines of its components and the frame's lifecycle calls.
//
// A scene is built first (objects and components, fields applied) and then made live with
// Activate(), which calls Awake and OnEnable object by object; only from then on do the
// lifecycle calls run. Destruction asked for during a frame happens at the frame's end.
class Scene {
 public:
  Scene(std::string name, const Clock& clock);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  // Unique to this scene in the run, counted from 1: a scene built where an old one was
  // freed has the same address but another serial.
  std::uint64_t Serial() const { return serial_; }
  bool IsLive() const { return live_; }
  // Changes whenever a component is added or destroyed or an object moves in the tree, so
  // what was found in the scene by type or by walking it can be kept until then.
  std::uint64_t StructureVersion() const { return structureVersion_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  std::span<const std::unique_ptr<GameObject>> Roots() const { return roots_; }
  // An object by its path of names from the top level ("Canvas/Window").
  GameObject* Find(std::string_view path) const;

  // The first component of type T in scene order, active ones only unless asked.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (!c || c->destroyed_ || !(includeInactive || c->IsActiveAndEnabled())) continue;
      if (auto* t = ComponentAs<T>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : components_) {
      if (!c || c->destroyed_ || !(includeInactive || c->IsActiveAndEnabled())) continue;
      if (auto* t = ComponentAs<T>(c)) found.push_back(t);
    }
    return found;
  }

  // Destroyed at the end of the current frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destroyed now: OnDisable and OnDestroy run before this returns.
  void DestroyImmediate(GameObject& object);

  RoutineScheduler& Routines() { return routines_; }

  // The frame, in the order the main loop calls it.
  void Activate();
  void RunStarts();
  void FixedUpdate();
  void Update();
  void TickRoutines() { routines_.Tick(); }
  void LateUpdate();
  void EndOfFrame();
  // Tears everything down: OnDisable, then OnDestroy, for every component in scene order.
  void Unload();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void Register(Component& component);
  void QueueStart(Component& component);
  void RunDestroy(Component& component);
  void DestroySubtree(GameObject& object);
  void Free(GameObject& object);
  void Reparent(GameObject& object, GameObject* parent);
  // One frame call over the components that may override it, in scene order; a component
  // whose call turns out to be the base one is dropped from the list for good.
  enum class FrameCall { FIXED_UPDATE, UPDATE, LATE_UPDATE };
  template <void (*Call)(Component&)>
  void CallEach(std::vector<Component*>& callees, bool Component::*skip, FrameCall call);

  std::string name_;
  std::uint64_t serial_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // null where a component was destroyed
  // The components whose FixedUpdate, Update and LateUpdate may do something: all at first,
  // then only those that override it. Null where one was destroyed or dropped.
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  // Held as the destroy lists are: a component destroyed before its first frame is skipped.
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  RoutineScheduler routines_;
  bool live_ = false;
  bool unloaded_ = false;
  bool holesInComponents_ = false;
  bool holesInCallees_ = false;
  std::uint64_t structureVersion_ = 0;
};

}  // namespace platform
