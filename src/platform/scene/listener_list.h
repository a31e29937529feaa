#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/life.h"

namespace platform {

// A call that scene data put into a listener list: a method of a target object, with a fixed
// argument or the list's own. Built when the scene loads; the target's life token keeps a
// call to a destroyed target from running.
struct PersistentCall {
  std::shared_ptr<const LifeToken> life;
  // Receives the address of the list's argument, or null for a list without one.
  std::function<void(const void* argument)> invoke;
};

// An event that scene data can fill. Invoking runs the persistent calls first, in the order
// the data lists them, then the listeners that code added at run time.
template <class... Args>
  requires(sizeof...(Args) <= 1)
class ListenerList {
 public:
  using Callback = typename Event<Args...>::Callback;
  using ArgumentTypes = std::tuple<Args...>;

  void AddListener(const Callback& callback) { runtime_.Subscribe(callback); }
  template <auto Candidate, class T>
  void AddListener(T& instance) {
    runtime_.template Subscribe<Candidate>(instance);
  }
  void RemoveListener(const Callback& callback) { runtime_.Unsubscribe(callback); }
  template <auto Candidate, class T>
  void RemoveListener(T& instance) {
    runtime_.template Unsubscribe<Candidate>(instance);
  }
  // Removes every listener that code added; the persistent calls stay.
  void RemoveAllListeners() { runtime_.Clear(); }

  void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
  std::size_t PersistentCallCount() const { return persistent_.size(); }
  std::size_t ListenerCount() const { return runtime_.Count(); }

  void Invoke(const Args&... args) const {
    const void* argument = ArgumentAddress(args...);
    // Index loop: a call may not add persistent calls, but it may destroy their targets.
    for (std::size_t i = 0; i < persistent_.size(); ++i) {
      const PersistentCall& call = persistent_[i];
      if (!call.life || call.life->alive) call.invoke(argument);
    }
    runtime_.Raise(args...);
  }

 private:
  static const void* ArgumentAddress() { return nullptr; }
  template <class A>
  static const void* ArgumentAddress(const A& a) {
    return &a;
  }

  std::vector<PersistentCall> persistent_;
  Event<Args...> runtime_;
};

}  // namespace platform
