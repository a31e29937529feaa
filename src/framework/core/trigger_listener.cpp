/*
 * Filters trigger contacts by the tag of the other collider's object and passes that object to the
 * enter or exit list; contacts with another tag are dropped.
 */
#include "framework/core/trigger_listener.h"

#include "platform/scene/game_object.h"

namespace Zorvik {

void TriggerListener::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject& body = other.GetGameObject();
  if (body.CompareTag(targetTag)) onFire.Invoke(TriggerListenerEventPayload{&body});
}

void TriggerListener::OnTriggerExit(platform::Collider& other) {
  platform::GameObject& body = other.GetGameObject();
  if (body.CompareTag(targetTag)) onExit.Invoke(TriggerListenerEventPayload{&body});
}

}  // namespace Zorvik
