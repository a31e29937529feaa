/*
 * Ties the core component types and their listed fields and methods to the names scene data uses
 * for them. The strings must match the names already written in that data.
 */
#include "framework/core/register_core.h"

#include "framework/core/generic_event.h"
#include "framework/core/generic_event_listener.h"
#include "framework/core/trigger_listener.h"
#include "platform/data/registration.h"

namespace Zorvik {

void RegisterCoreTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
  // The event is registered with an explicit name, while the two listeners below pass only their
  // type.
  RegisterComponent<GenericEvent<>>(registry, "Zorvik.GenericEvent")
      .Method<&GenericEvent<>::Dispatch>("Dispatch");
  RegisterComponent<GenericEventListener>(registry)
      .Field("onCatch", &GenericEventListener::onCatch)
      .Field("key", &GenericEventListener::key);
  RegisterComponent<TriggerListener>(registry)
      .Field("targetTag", &TriggerListener::targetTag)
      .Field("onFire", &TriggerListener::onFire)
      .Field("onExit", &TriggerListener::onExit);
}

}  // namespace Zorvik
