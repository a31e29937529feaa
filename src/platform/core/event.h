#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/delegate.h"

namespace platform {

// An ordered list of delegates. Subscribing appends, even a delegate already present (it is
// then called twice); unsubscribing removes the last equal entry, or nothing. A raise calls
// the list as it stood when the raise began: changes made during it affect later raises only.
// Delegates whose target has been destroyed are skipped and dropped at the next change.
//
// The list is shared copy-on-write: a raise holds a reference to the current vector, and a
// change during a raise builds a new one, so raising never allocates.
template <class... Args>
class Event {
 public:
  using Callback = Delegate<void(Args...)>;

  void Subscribe(const Callback& callback) {
    auto& list = Writable();
    list.push_back(callback);
  }

  template <auto Candidate, class T>
  void Subscribe(T& instance) {
    Subscribe(Callback::template Bind<Candidate>(instance));
  }

  void Unsubscribe(const Callback& callback) {
    if (!list_ || std::find(list_->begin(), list_->end(), callback) == list_->end()) return;
    auto& list = Writable();
    auto found = std::find(list.rbegin(), list.rend(), callback);
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  template <auto Candidate, class T>
  void Unsubscribe(T& instance) {
    Unsubscribe(Callback::template Bind<Candidate>(instance));
  }

  void Clear() { list_.reset(); }

  bool HasSubscribers() const { return list_ && !list_->empty(); }
  std::size_t Count() const { return list_ ? list_->size() : 0; }

  void Raise(Args... args) const {
    if (!list_) return;
    const std::shared_ptr<const std::vector<Callback>> snapshot = list_;
    for (const Callback& callback : *snapshot) {
      if (callback.IsAlive()) callback(args...);
    }
  }

 private:
  // The vector to change: the current one when no raise holds it, else a fresh copy.
  // Dead delegates are dropped on the way.
  std::vector<Callback>& Writable() {
    if (!list_) {
      list_ = std::make_shared<std::vector<Callback>>();
    } else if (list_.use_count() > 1) {
      list_ = std::make_shared<std::vector<Callback>>(*list_);
    }
    auto& list = *list_;
    std::erase_if(list, [](const Callback& c) { return !c.IsAlive(); });
    return list;
  }

  std::shared_ptr<std::vector<Callback>> list_;
};

}  // namespace platform

