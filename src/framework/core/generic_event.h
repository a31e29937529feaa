#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

// GenericEvent<T> is a listener list carrying one T, a named class per argument type so
// that scene data can hold one. GenericEvent<> (no argument) is the scene component that
// broadcasts text keys to every GenericEventListener of the process.
template <class T = void>
class GenericEvent : public platform::ListenerList<T> {
 protected:
  GenericEvent() = default;
};

template <>
class GenericEvent<void> : public platform::Component {
 public:
  // One list for the whole process; callbacks receive the sending component and the key.
  static platform::Event<platform::Component*, const std::string&>& OnDispatch();

  void Dispatch(std::string key);
};

class IntEvent : public GenericEvent<int> {
 public:
  IntEvent() = default;
};

}  // namespace Zorvik
