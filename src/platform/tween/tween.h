#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/core/life.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_modes.h"
#include "platform/tween/tween_callback.h"

namespace platform {

class TweenEngine;
class Transform;
struct TweenCore;

// A caller's handle to a tween: the engine, a pool slot and the slot's generation. Handles
// are small values, copied freely; the tween itself lives in its engine's pool.
//
// When a tween ends (it completes while recyclable, or it is killed, or its target is
// destroyed) its slot goes back to the pool, and a handle kept from before is stale: its
// queries report not active (IsActive, IsPlaying and IsComplete are false, Elapsed and
// Duration 0) and its operations do nothing, even once the slot animates something else.
// A default-constructed handle behaves the same. A handle must not outlive its engine.
//
// The setters return the handle, to be chained:
//   tweens.Scale(transform, 2.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f);
class Tween {
 public:
  Tween() = default;

  // The tween is alive: not killed, not returned to the pool. A non-recyclable tween that
  // completed is still active, until it is killed.
  bool IsActive() const;
  // Active, not paused and not complete (waiting out its start delay counts as playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played since the start delay ended, loops included.
  double Elapsed() const;
  // Seconds of one loop.
  double Duration() const;

  // The easing curve (kDefaultEase unless set; kDefaultPunchEase for punches). A sequence
  // runs its timeline linearly: setting one on it throws std::logic_error.
  Tween SetEase(Ease ease) const;
  // Seconds to wait before starting. Negative delays throw std::invalid_argument.
  Tween SetDelay(float seconds) const;
  // `loops` of -1 loops forever; 0 or below -1 throws std::invalid_argument.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // A tween that ignores the time scale runs on real time (the unscaled frame time).
  Tween SetUpdate(bool ignoreTimeScale) const;
  // A recyclable tween (the default) returns to the pool as soon as it completes; a
  // non-recyclable one stays, complete and restartable, until it is killed.
  Tween SetRecyclable(bool recyclable) const;
  // Binds the tween to a target, for KillAll and CompleteAll, by the target's address. When
  // `life` is given, or the target is a Trackable, the tween is killed silently (no more
  // callbacks, no more values written) once the target is destroyed. Tweens made on a
  // Transform are bound to it and to its object's life already.
  Tween SetTarget(const void* id, std::shared_ptr<const LifeToken> life = nullptr) const;
  Tween SetTarget(const Transform& transform) const;
  template <class T>
    requires(!std::is_pointer_v<T> && !std::is_null_pointer_v<T>)
  Tween SetTarget(const T& object) const {
    if constexpr (std::is_base_of_v<Trackable, T>) {
      return SetTarget(static_cast<const void*>(&object), object.Life());
    } else {
      return SetTarget(static_cast<const void*>(&object));
    }
  }

  // Called when the tween starts (its delay over), after each step, and when it completes.
  Tween OnStart(TweenCallback callback) const;
  Tween OnUpdate(TweenCallback callback) const;
  Tween OnComplete(TweenCallback callback) const;

  // Turns a value tween round before it starts: the target jumps to the end value now and
  // the tween runs back to the value it had. Throws std::logic_error on a tween that has
  // started, on a second call, and on sequences, punches and delayed calls.
  Tween From() const;

  // Stops the tween where it is and returns it to the pool; with `complete`, it first jumps
  // to its end as Complete() does.
  void Kill(bool complete = false) const;
  // Jumps to the end values at once (a tween that loops forever: to the end of its present
  // loop) and calls back as reaching the end would: start if it had not started, update,
  // completion. A tween already complete does nothing.
  void Complete() const;
  void Pause() const;
  void Play() const;
  // Plays a live tween again from its start values, start delay included, calling back as
  // on its first run.
  void Restart() const;

  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  friend class TweenEngine;
  Tween(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
      : engine_(engine), index_(index), generation_(generation) {}

  // The tween this handle names, or none when it is stale.
  TweenCore* Find() const;
  // The same, refusing a tween nested in a sequence for an operation only its sequence may do.
  TweenCore* FindTopLevel(const char* operation) const;

  TweenEngine* engine_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// A tween that plays other tweens and callbacks on a timeline. Tweens added to it are nested:
// the sequence plays them on its own clock, and they end with it; their own timing
// settings are fixed once added, and controlling them apart from it throws
// std::logic_error. A sequence is built before it starts: adding to one that has started
// throws std::logic_error, and so does adding a tween that has started, one already nested,
// one that loops forever, or the sequence itself. Adding a stale tween throws
// std::invalid_argument.
//
// Within one step, the timeline's entries are run in the order of their start times (ties
// in the order they were added), each brought fully up to the new time before the next.
// Each loop plays the timeline again, callbacks included; the backward loops of a yoyo
// sequence set its tweens' values without calling back.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything so far.
  Sequence Append(Tween tween) const;
  // At the same time as the tween added before it (by Append, Join or Insert).
  Sequence Join(Tween tween) const;
  // At `atTime` seconds from the start.
  Sequence Insert(float atTime, Tween tween) const;
  // A pause after everything so far.
  Sequence AppendInterval(float seconds) const;
  // A pause before everything: all entries move later by `seconds`.
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(TweenCallback callback) const;
  Sequence InsertCallback(float atTime, TweenCallback callback) const;

 private:
  friend class TweenEngine;
  Sequence(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
      : Tween(engine, index, generation) {}
};

}  // namespace platform
