#pragma once

#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

// Fires its list the first time its object comes into view, and never again.
class OnVisibleEventDispatcher : public platform::Component {
 public:
  platform::ListenerList<> action;
  bool activated = false;

 protected:
  void OnBecameVisible() override;
};

}  // namespace Zorvik
