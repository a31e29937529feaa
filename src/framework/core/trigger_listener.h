/*
 * Defines a component that turns tagged trigger contacts into listener calls, with separate lists
 * for entering and leaving.
 */
#pragma once

#include <string>

#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

struct TriggerListenerEventPayload {
  // Points at the game object the other collider belongs to, not at the collider itself.
  platform::GameObject* otherCollider = nullptr;
};

class TriggerListenerEvent : public platform::ListenerList<TriggerListenerEventPayload> {};

// Relays trigger contacts with bodies of one tag to two listener lists.
class TriggerListener : public platform::Component {
 public:
  const std::string& TargetTag() const { return targetTag; }
  void SetTargetTag(std::string tag) { targetTag = std::move(tag); }

  // Read at each contact, so after a change an exit is tested against the new tag, even if the
  // enter matched the old one.
  std::string targetTag;
  TriggerListenerEvent onFire;
  TriggerListenerEvent onExit;

 protected:
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace Zorvik
