#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/punch_curve.h"
#include "platform/tween/tween_values.h"

namespace platform {

// What a tween animates: reads its start value when the tween starts and writes the value
// for each eased fraction of the way.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Reads the start value from the target.
  virtual void Capture() = 0;
  // Writes the value at eased fraction `eased` (0 start, 1 end; beyond for overshoots).
  virtual void Apply(float eased) = 0;
  // Turns the tween round: the target jumps to the end value now and the tween runs back
  // to the value the target had.
  virtual void MakeFrom() = 0;
};

// A driver stored inside its tween when it fits (as the engine's own drivers all do), so a
// reused pooled tween takes a new driver without allocating.
class TweenDriverBox {
 public:
  static constexpr std::size_t kInlineSize = 112;

  TweenDriverBox() = default;
  TweenDriverBox(const TweenDriverBox&) = delete;
  TweenDriverBox& operator=(const TweenDriverBox&) = delete;
  ~TweenDriverBox() { Reset(); }

  template <class D, class... Args>
  D& Emplace(Args&&... args) {
    static_assert(std::is_base_of_v<TweenDriver, D>);
    Reset();
    D* made;
    if constexpr (sizeof(D) <= kInlineSize && alignof(D) <= alignof(std::max_align_t)) {
      made = ::new (static_cast<void*>(storage_)) D(std::forward<Args>(args)...);
      inline_ = true;
    } else {
      made = new D(std::forward<Args>(args)...);
      inline_ = false;
    }
    driver_ = made;
    return *made;
  }

  TweenDriver* Get() const { return driver_; }

  void Reset() {
    if (!driver_) return;
    if (inline_) {
      driver_->~TweenDriver();
    } else {
      delete driver_;
    }
    driver_ = nullptr;
  }

 private:
  TweenDriver* driver_ = nullptr;
  bool inline_ = false;
  alignas(std::max_align_t) std::byte storage_[kInlineSize];
};

// Tweens a value from the target's value at the start to `end`, through a getter and setter.
template <TweenValue T, class Get, class Set>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(Get get, Set set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void Capture() override { start_ = static_cast<T>(std::invoke(get_)); }
  void Apply(float eased) override { std::invoke(set_, Interpolate(start_, end_, eased)); }
  void MakeFrom() override {
    const T now = static_cast<T>(std::invoke(get_));
    start_ = end_;
    end_ = now;
    std::invoke(set_, start_);
  }

 private:
  Get get_;
  Set set_;
  T start_{};
  T end_;
};

// Shakes a value about its start by a punch vector (see PunchOffset); `Combine(start,
// offset)` makes the value that stands `offset` off the start.
template <class V, class Get, class Set, class Combine>
class PunchDriver final : public TweenDriver {
 public:
  PunchDriver(Get get, Set set, Combine combine, Vec3 punch, int vibrato, float elasticity)
      : get_(std::move(get)),
        set_(std::move(set)),
        combine_(std::move(combine)),
        punch_(punch),
        vibrato_(vibrato),
        elasticity_(elasticity) {}

  void Capture() override { start_ = static_cast<V>(std::invoke(get_)); }
  void Apply(float eased) override {
    const float k = PunchOffset(eased, vibrato_, elasticity_);
    std::invoke(set_, k == 0.0f ? start_ : std::invoke(combine_, start_, punch_ * k));
  }
  void MakeFrom() override {
    throw std::logic_error("a punch tween swings about its start and cannot run from its end");
  }

 private:
  Get get_;
  Set set_;
  Combine combine_;
  Vec3 punch_;
  int vibrato_;
  float elasticity_;
  V start_{};
};

}  // namespace platform
