/*
 * Joins the process-wide dispatch list on waking and runs its own listeners when the keys are
 * equal.
 */
#include "framework/core/generic_event_listener.h"

#include "framework/core/generic_event.h"

namespace Zorvik {

void GenericEventListener::Awake() {
  GenericEvent<>::OnDispatch().Subscribe<&GenericEventListener::OnDispatch>(*this);
}

void GenericEventListener::OnDispatch(platform::Component*, const std::string& dispatched) {
  if (dispatched == key) onCatch.Invoke();
}

}  // namespace Zorvik
