#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_core.h"

namespace platform {

class Transform;

// The engine's tweens: creates them from a pool, steps them once per frame and ends them.
//
// Timing: a tween waits its start delay, then runs `duration` seconds per loop. It reads its
// start value when it starts, not when it is made. It first moves on the next Tick (one
// made by a callback during a Tick, on the Tick after that). Normal tweens step by the
// scaled frame time, tweens set to ignore the time scale (and delayed calls, by default) by
// the unscaled one. The engine's main loop ticks them after the routines, before LateUpdate.
//
// Callbacks run during Tick (or during the Complete, Kill or CompleteAll that caused them)
// on the calling thread, which is the main thread. A callback may start, kill, complete or
// restart any tween, its own included; a tween ended by a callback is returned to the pool
// only once the outermost engine call is over, so nothing is freed under a running callback.
// A callback that throws ends its tween (a nested tween's: its outermost sequence), and the
// exception leaves Tick (or the call that ran it) for the caller.
//
// Steps allocate nothing. Creating a tween takes a pooled one when there is one; it
// allocates only to grow the pool, to store a callback or getter too large to keep inline,
// or to grow a sequence past the size it had when it was last used.
class TweenEngine {
 public:
  TweenEngine() = default;
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;
  ~TweenEngine() = default;

  // A tween of any value through a getter and a setter, from the value the getter gives
  // when the tween starts to `end`. Durations below 0 throw std::invalid_argument.
  template <TweenValue T, class Get, class Set>
    requires std::invocable<Get&> && std::invocable<Set&, T>
  Tween To(Get get, Set set, T end, float duration);

  // Tweens of a transform, bound to it as their target (see Tween::SetTarget).
  Tween Move(Transform& transform, Vec3 worldPosition, float duration);
  Tween MoveLocal(Transform& transform, Vec3 localPosition, float duration);
  Tween Rotate(Transform& transform, Quat worldRotation, float duration);
  Tween Rotate(Transform& transform, Vec3 worldEulerDegrees, float duration,
               RotateMode mode = RotateMode::Shortest);
  Tween RotateLocal(Transform& transform, Quat localRotation, float duration);
  Tween RotateLocal(Transform& transform, Vec3 localEulerDegrees, float duration,
                    RotateMode mode = RotateMode::Shortest);
  Tween Scale(Transform& transform, Vec3 localScale, float duration);
  Tween Scale(Transform& transform, float uniformScale, float duration);

  // Punches: the value swings about its start, first out by `punch`, then back and forth
  // `vibrato` times in all (at least 1), the swings shrinking evenly to nothing; a swing
  // back past the start goes `elasticity` (0 to 1) times as far as an outward swing would
  // there. At the end the value is exactly at its start again. Other arguments throw
  // std::invalid_argument. Eased by kDefaultPunchEase unless set otherwise.
  Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
  Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
  // `punchDegrees` in Euler angles, about the local rotation.
  Tween PunchRotation(Transform& transform, Vec3 punchDegrees, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
  template <class Get, class Set>
    requires std::invocable<Get&> && std::invocable<Set&, Vec3>
  Tween Punch(Get get, Set set, Vec3 punch, float duration, int vibrato = 10,
              float elasticity = 1.0f);

  // An empty sequence, to be filled before it starts (see Sequence).
  Sequence NewSequence();

  // Calls `callback` once `seconds` have passed, in real time unless told otherwise: the
  // time scale, a pause included, does not hold it back. Its handle may kill it, complete
  // it (calling it now) or bind it to a target.
  Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = true);

  // Kills every tween bound to `target` (by Tween::SetTarget or by being made on it), after
  // completing each when `complete` is set. Tweens nested in a sequence belong to it and
  // are not counted here. A tween whose target was destroyed is killed without calling
  // back. Returns how many tweens were ended.
  int KillAll(const void* target, bool complete = false);
  // Completes every tween bound to `target` (see Tween::Complete); a recyclable one then
  // returns to the pool. One whose target was destroyed is killed without calling back and
  // not counted. Returns how many were completed.
  int CompleteAll(const void* target);
  // Kills every tween silently.
  void Clear();

  // Steps every playing tween, once per frame. Negative times throw std::invalid_argument.
  void Tick(float deltaTime, float unscaledDeltaTime);

  // Makes the pool hold at least `count` tweens.
  void Reserve(std::size_t count);
  // Live tweens that are not nested in a sequence.
  std::size_t ActiveCount() const;
  // Tweens the pool holds, live or free.
  std::size_t PoolSize() const { return slots_.size(); }

 private:
  friend class Tween;
  friend class Sequence;

  struct Entry {
    std::uint32_t index;
    std::uint32_t generation;
  };

  // Keeps the engine "inside a call" while user code may run, so that ended tweens are
  // freed only when the outermost call returns.
  class Scope {
   public:
    explicit Scope(TweenEngine& engine) : engine_(engine) { ++engine_.depth_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (--engine_.depth_ == 0) engine_.Flush();
    }

   private:
    TweenEngine& engine_;
  };

  TweenCore& Core(std::uint32_t index) { return *slots_[index]; }
  // The tween an active entry names, when it is live, not nested, and bound to `target`.
  TweenCore* LiveTopLevelOn(const Entry& entry, const void* target);
  const TweenCore& Core(std::uint32_t index) const { return *slots_[index]; }
  TweenCore* Live(const Tween& tween);
  const TweenCore* Live(const Tween& tween) const;
  Tween Handle(std::uint32_t index) { return Tween(this, index, Core(index).generation); }

  static void CheckDuration(float seconds);
  static void CheckPunch(int vibrato, float elasticity);
  std::uint32_t Allocate(TweenKind kind, float duration);
  void Bind(std::uint32_t index, const Transform& transform);
  void Flush();
  void Release(std::uint32_t index);

  // Lifecycle of a tween that is not nested.
  void Advance(TweenCore& tween, double seconds);
  void Finish(TweenCore& tween);
  void CompleteTop(TweenCore& tween);
  void KillTop(TweenCore& tween);
  void Kill(TweenCore& tween);
  void RestartTop(TweenCore& tween);

  // The timeline. The non-silent calls run callbacks and return false when one of them
  // moved the tween on (killed, completed, restarted it): the caller then leaves it alone.
  bool Goto(TweenCore& tween, double to, bool complete);
  bool Apply(TweenCore& tween, std::int64_t loop, double local, std::uint32_t run);
  bool RunSequence(TweenCore& sequence, double at, std::uint32_t run);
  void SetSilently(TweenCore& tween, double to);
  void SetSequenceSilently(TweenCore& sequence, double at);
  void BeginLoop(TweenCore& tween, std::int64_t loop);
  void ResetProgress(TweenCore& tween);
  static bool Fire(TweenCore& tween, TweenCallback& callback, std::uint32_t run);

  // Sequence building.
  enum class Placement : std::uint8_t { Append, Join, At };
  TweenCore* Building(const Sequence& sequence);
  void AddNested(const Sequence& sequence, const Tween& tween, Placement placement, float at);
  void AddCallback(const Sequence& sequence, TweenCallback callback, Placement placement,
                   float at);
  void AddInterval(const Sequence& sequence, float seconds, bool prepend);
  static void Place(TweenCore& sequence, SequenceItem item);

  std::vector<std::unique_ptr<TweenCore>> slots_;
  std::vector<std::uint32_t> free_;     // slots to reuse
  std::vector<Entry> active_;           // tweens not nested, in creation order
  std::vector<std::uint32_t> doomed_;   // killed, to be freed when the outermost call ends
  int depth_ = 0;
};

template <TweenValue T, class Get, class Set>
  requires std::invocable<Get&> && std::invocable<Set&, T>
Tween TweenEngine::To(Get get, Set set, T end, float duration) {
  const std::uint32_t index = Allocate(TweenKind::Value, duration);
  Core(index).driver.Emplace<ValueDriver<T, Get, Set>>(std::move(get), std::move(set), end);
  return Handle(index);
}

template <class Get, class Set>
  requires std::invocable<Get&> && std::invocable<Set&, Vec3>
Tween TweenEngine::Punch(Get get, Set set, Vec3 punch, float duration, int vibrato,
                         float elasticity) {
  CheckPunch(vibrato, elasticity);
  const std::uint32_t index = Allocate(TweenKind::Value, duration);
  TweenCore& core = Core(index);
  core.ease = kDefaultPunchEase;
  auto add = [](Vec3 start, Vec3 offset) { return start + offset; };
  core.driver.Emplace<PunchDriver<Vec3, Get, Set, decltype(add)>>(
      std::move(get), std::move(set), add, punch, vibrato, elasticity);
  return Handle(index);
}

}  // namespace platform
