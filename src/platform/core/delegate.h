#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/life.h"

namespace platform {

template <class Signature>
class Delegate;

// A callable bound at compile time to a function or to (instance, member function), in the
// manner of EnTT's delegate: one function pointer and one instance pointer, no allocation.
// Two delegates are equal when they call the same function on the same instance, so a
// freshly bound delegate unsubscribes one bound earlier. A delegate bound to a Trackable
// knows when that object has been destroyed and is then skipped by events.
template <class R, class... Args>
class Delegate<R(Args...)> {
  using Thunk = R (*)(const void*, Args...);

 public:
  Delegate() = default;

  // Binds a member function (or a free function taking T& first) to an instance.
  template <auto Candidate, class T>
  static Delegate Bind(T& instance) {
    Delegate d;
    d.instance_ = &instance;
    d.thunk_ = [](const void* self, Args... args) -> R {
      T* object = static_cast<T*>(const_cast<void*>(self));
      return std::invoke(Candidate, *object, std::forward<Args>(args)...);
    };
    if constexpr (std::is_base_of_v<Trackable, T>) d.life_ = instance.Life();
    return d;
  }

  // Binds a free function.
  template <auto Candidate>
  static Delegate Bind() {
    Delegate d;
    d.thunk_ = [](const void*, Args... args) -> R {
      return std::invoke(Candidate, std::forward<Args>(args)...);
    };
    return d;
  }

  // Binds a callable object the caller keeps alive (a lambda held in a member, say);
  // equality is by the object's address.
  template <class F>
    requires std::invocable<F&, Args...>
  static Delegate BindObject(F& callable) {
    return Bind<&F::operator(), F>(callable);
  }

  explicit operator bool() const { return thunk_ != nullptr; }
  bool IsAlive() const { return !life_ || life_->alive; }
  const void* Instance() const { return instance_; }

  R operator()(Args... args) const { return thunk_(instance_, std::forward<Args>(args)...); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.thunk_ == b.thunk_ && a.instance_ == b.instance_;
  }

 private:
  const void* instance_ = nullptr;
  Thunk thunk_ = nullptr;
  std::shared_ptr<const LifeToken> life_;
};

}  // namespace platform
