#pragma once

#include "platform/core/life.h"
#include "platform/time/routine.h"

namespace platform {

class GameObject;
class Scene;
class Transform;
class Collider;

// Base of every scene component. The scene calls the lifecycle in this order: constructor
// (field defaults), the scene data's field values, Awake and OnEnable (when its object is
// active), Start before its first Update, then Update / LateUpdate each frame and FixedUpdate
// each physics step, OnDisable when deactivated, OnDestroy last. After OnDestroy nothing
// calls the component again: events bound to it skip it and its routines end.
class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  Scene& GetScene() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;

  // Starts a timed routine owned by this component; it runs to its first wait now.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame calls. A component that does not override one is called once, the base
  // notes it, and the scene skips it from then on: an override must not call the base.
  virtual void Update() { skipUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }
  virtual void FixedUpdate() { skipFixedUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics contacts and visibility, delivered by the physics and render layers.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnBecameVisible() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentCalls;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;
  bool skipUpdate_ = false;
  bool skipLateUpdate_ = false;
  bool skipFixedUpdate_ = false;
};

// The scene's and the physics layer's way into a component's lifecycle calls.
class ComponentCalls {
 public:
  static void Awake(Component& c) { c.Awake(); }
  static void OnEnable(Component& c) { c.OnEnable(); }
  static void Start(Component& c) { c.Start(); }
  static void Update(Component& c) { c.Update(); }
  static void LateUpdate(Component& c) { c.LateUpdate(); }
  static void FixedUpdate(Component& c) { c.FixedUpdate(); }
  static void OnDisable(Component& c) { c.OnDisable(); }
  static void OnDestroy(Component& c) { c.OnDestroy(); }
  static void OnTriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
  static void OnTriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
  static void OnCollisionEnter(Component& c, Collider& other) { c.OnCollisionEnter(other); }
  static void OnBecameVisible(Component& c) { c.OnBecameVisible(); }
};

}  // namespace platform
