/*
 * Gives a component access to its object's transform, scene and routines, and turns changes of its
 * enabled flag into OnEnable and OnDisable calls.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

Scene& Component::GetScene() const { return gameObject_->GetScene(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // Here only the flag changes; GameObject::Activate reads it when the object wakes in a live
  // scene.
  if (!gameObject_ || !gameObject_->GetScene().IsLive() || !gameObject_->ActiveInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    // Set before the call, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    enabledCalled_ = true;
    ComponentCalls::OnEnable(*this);
    gameObject_->GetScene().QueueStart(*this);
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    ComponentCalls::OnDisable(*this);
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  return GetScene().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { GetScene().Routines().Stop(id); }

void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }

}  // namespace platform
