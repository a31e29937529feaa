#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

// Invokes its list when GenericEvent dispatches its key (exact, case-sensitive text).
// Subscribed once, when created in the scene; once destroyed it is skipped and dropped.
class GenericEventListener : public platform::Component {
 public:
  platform::ListenerList<> onCatch;
  std::string key;

 protected:
  void Awake() override;

 private:
  void OnDispatch(platform::Component* sender, const std::string& dispatched);
};

}  // namespace Zorvik
