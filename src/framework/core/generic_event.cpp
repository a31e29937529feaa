/*
 * Keeps one process-wide dispatch list, built on first use, and raises it with the sender and key.
 */
#include "framework/core/generic_event.h"

namespace Zorvik {

platform::Event<platform::Component*, const std::string&>& GenericEvent<void>::OnDispatch() {
  static platform::Event<platform::Component*, const std::string&> onDispatch;
  return onDispatch;
}

void GenericEvent<void>::Dispatch(std::string key) {
  if (OnDispatch().HasSubscribers()) OnDispatch().Raise(this, key);
}

}  // namespace Zorvik
