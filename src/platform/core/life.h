#pragma once

#include <memory>

namespace platform {

// A flag shared between an object and everything that calls back into it. The object
// clears it when it is destroyed; callers holding the token see that and skip the call,
// so nothing ever reaches a destroyed object through an event or a listener list.
struct LifeToken {
  bool alive = true;
};

// Base of anything events may be bound to with liveness tracking (components, mostly).
class Trackable {
 public:
  Trackable() : life_(std::make_shared<LifeToken>()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { life_->alive = false; }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<const LifeToken>& Life() const { return lifeView_; }

 protected:
  // Marks the object dead before its memory goes, so that calls already in flight skip it.
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
  std::shared_ptr<const LifeToken> lifeView_{life_};
};

// A non-owning pointer that knows whether its target is still alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}

  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const LifeToken> life_;
};

}  // namespace platform
