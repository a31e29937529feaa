#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/component.h"

namespace platform {

// `component` as a T, or null. A final T is known by the component's own type alone: the
// scene's lookups run this over every component, and comparing two types costs a fraction
// of dynamic_cast's walk through the class tree.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_final_v<T> && std::derived_from<T, Component>) {
    return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace platform
