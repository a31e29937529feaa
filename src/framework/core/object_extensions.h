#pragma once

#include <functional>

namespace Zorvik {

// Runs a callback on an object. Do calls it whenever the callback is given, even for no
// object; DoWith only when both are given.
struct ObjectExtensions {
  template <class T>
  static void Do(T* obj, const std::function<void(T*)>& action) {
    if (action) action(obj);
  }
  template <class T>
  static void DoWith(T* obj, const std::function<void(T*)>& action) {
    if (obj && action) action(obj);
  }
};

}  // namespace Zorvik
