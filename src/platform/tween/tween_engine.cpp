/*
 * Pools tweens, steps them and frees them in two stages. Allocate takes a slot from the free list
 * and enters it in the active list, which Tick walks to move each playing tween through Goto.
 * KillTop only marks a tween and queues its slot; when the outermost Scope closes, Flush sweeps
 * the active list and Release returns the queued slots under a new generation, which makes old
 * handles stale. References to a core therefore stay valid while callbacks run.
 */
#include "platform/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

void TweenEngine::CheckDuration(float seconds) {
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    throw std::invalid_argument("a tween's duration must be a finite number of seconds, at least 0; got " +
                                std::to_string(seconds));
  }
}

void TweenEngine::CheckPunch(int vibrato, float elasticity) {
  if (vibrato < 1) {
    throw std::invalid_argument("a punch needs a vibrato of at least 1; got " +
                                std::to_string(vibrato));
  }
  if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
    throw std::invalid_argument("a punch's elasticity must be between 0 and 1; got " +
                                std::to_string(elasticity));
  }
}

void TweenEngine::Reserve(std::size_t count) {
  if (count <= slots_.size()) return;
  // The lists grow with the pool, here, so that steps and kills never grow them.
  free_.reserve(count);
  doomed_.reserve(count);
  active_.reserve(2 * count);  // room for the entries of ended tweens not yet swept
  const std::size_t first = slots_.size();
  // Each core is its own heap object, so growing the pool from a callback moves only the pointers,
  // and references to cores held further up the call stack stay good.
  while (slots_.size() < count) {
    slots_.push_back(std::make_unique<TweenCore>(static_cast<std::uint32_t>(slots_.size())));
  }
  // Lowest new slot on top, so a fresh pool fills in order.
  for (std::size_t i = count; i-- > first;) free_.push_back(static_cast<std::uint32_t>(i));
}

std::uint32_t TweenEngine::Allocate(TweenKind kind, float duration) {
  CheckDuration(duration);
  if (free_.empty()) Reserve(std::max<std::size_t>(16, slots_.size() * 2));
  const std::uint32_t index = free_.back();
  free_.pop_back();
  TweenCore& core = Core(index);
  core.inUse = true;
  core.kind = kind;
  core.duration = duration;
  active_.push_back({index, core.generation});
  return index;
}

Sequence TweenEngine::NewSequence() {
  const std::uint32_t index = Allocate(TweenKind::Sequence, 0.0f);
  return Sequence(this, index, Core(index).generation);
}

Tween TweenEngine::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
  const std::uint32_t index = Allocate(TweenKind::Wait, seconds);
  TweenCore& core = Core(index);
  // The call is the tween's ordinary completion callback, so setting OnComplete on the returned
  // handle replaces it.
  core.onComplete = std::move(callback);
  core.ignoreTimeScale = ignoreTimeScale;
  return Handle(index);
}

TweenCore* TweenEngine::Live(const Tween& tween) {
  if (tween.engine_ != this || tween.index_ >= slots_.size()) return nullptr;
  TweenCore& core = Core(tween.index_);
  // A killed core keeps its generation until Release, so the flag must be tested too.
  if (!core.inUse || core.killed || core.generation != tween.generation_) return nullptr;
  return &core;
}

const TweenCore* TweenEngine::Live(const Tween& tween) const {
  return const_cast<TweenEngine*>(this)->Live(tween);
}

std::size_t TweenEngine::ActiveCount() const {
  std::size_t count = 0;
  for (const Entry& entry : active_) {
    const TweenCore& core = Core(entry.index);
    if (core.inUse && !core.killed && !core.Nested() && core.generation == entry.generation) {
      ++count;
    }
  }
  return count;
}

void TweenEngine::Tick(float deltaTime, float unscaledDeltaTime) {
  if (!(deltaTime >= 0.0f) || !(unscaledDeltaTime >= 0.0f)) {
    throw std::invalid_argument("tweens step by a time of at least 0");
  }
  Scope scope(*this);
  // Tweens made by callbacks during this step join at the end of the list and first move
  // on the next step.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, since a callback that makes a tween may reallocate active_ during the step.
    const Entry entry = active_[i];
    TweenCore& core = Core(entry.index);
    if (!core.inUse || core.killed || core.Nested() || core.generation != entry.generation) {
      continue;
    }
    if (core.paused || core.completed) continue;
    // Tested before the step, which would otherwise write to an object that is gone.
    if (core.TargetDestroyed()) {
      KillTop(core);
      continue;
    }
    Advance(core, core.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
  }
}

void TweenEngine::Advance(TweenCore& tween, double seconds) {
  if (tween.delayLeft > 0) {
    tween.delayLeft -= seconds;
    if (tween.delayLeft > 0) return;
    // The part of the step left over after the delay is played at once: with 0.1 left and a step
    // of 0.25, delayLeft becomes -0.15 and the tween advances 0.15.
    seconds = -tween.delayLeft;
    tween.delayLeft = 0;
  }
  bool ours;
  try {
    ours = Goto(tween, tween.elapsed + seconds, false);
  } catch (...) {
    // The exception also leaves Tick's loop, so tweens later in the list miss this step.
    KillTop(tween);
    throw;
  }
  if (ours && tween.completed) Finish(tween);
}

void TweenEngine::Finish(TweenCore& tween) {
  if (tween.recyclable) KillTop(tween);
}

void TweenEngine::CompleteTop(TweenCore& tween) {
  if (tween.killed || tween.completed || tween.completing) return;
  if (tween.TargetDestroyed()) {
    KillTop(tween);
    return;
  }
  // A callback may kill this tween; the scope holds its slot until the flags below have been
  // written.
  Scope scope(*this);
  tween.completing = true;
  tween.delayLeft = 0;
  bool ours;
  try {
    ours = Goto(tween, tween.elapsed, true);
  } catch (...) {
    tween.completing = false;
    KillTop(tween);
    throw;
  }
  tween.completing = false;
  if (ours && tween.completed) Finish(tween);
}

void TweenEngine::Kill(TweenCore& tween) {
  if (tween.killed) return;
  tween.killed = true;
  ++tween.epoch;
  for (const SequenceItem& item : tween.items) {
    if (item.child != kNoTween) Kill(Core(item.child));
  }
}

// Queues only the outermost slot. Release reaches nested tweens through the items, so queuing them
// here as well would free them twice.
void TweenEngine::KillTop(TweenCore& tween) {
  if (tween.killed) return;
  Kill(tween);
  doomed_.push_back(tween.index);
}

void TweenEngine::RestartTop(TweenCore& tween) {
  if (tween.TargetDestroyed()) {
    KillTop(tween);
    return;
  }
  ++tween.epoch;
  // A tween that never read its start value has nothing to put back, so its target is left alone.
  if (tween.captured) SetSilently(tween, 0);
  ResetProgress(tween);
  tween.delayLeft = tween.delay;
  tween.paused = false;
}

TweenCore* TweenEngine::LiveTopLevelOn(const Entry& entry, const void* target) {
  TweenCore& core = Core(entry.index);
  const bool live = core.inUse && !core.killed && !core.Nested() && core.generation == entry.generation;
  return live && core.target == target ? &core : nullptr;
}

int TweenEngine::KillAll(const void* target, bool complete) {
  // Null is the target of every unbound tween, so matching it would end them all.
  if (!target) return 0;
  Scope scope(*this);
  int count = 0;
  const std::size_t size = active_.size();
  for (std::size_t i = 0; i < size; ++i) {
    TweenCore* found = LiveTopLevelOn(active_[i], target);
    if (!found) continue;
    TweenCore& core = *found;
    if (complete) CompleteTop(core);
    KillTop(core);
    ++count;
  }
  return count;
}

int TweenEngine::CompleteAll(const void* target) {
  if (!target) return 0;
  Scope scope(*this);
  int count = 0;
  const std::size_t size = active_.size();
  for (std::size_t i = 0; i < size; ++i) {
    TweenCore* found = LiveTopLevelOn(active_[i], target);
    if (!found || found->completed) continue;
    TweenCore& core = *found;
    // CompleteTop makes the same test, but here it also keeps the tween out of the count.
    if (core.TargetDestroyed()) {
      KillTop(core);
      continue;
    }
    CompleteTop(core);
    ++count;
  }
  return count;
}

void TweenEngine::Clear() {
  Scope scope(*this);
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const Entry entry = active_[i];
    TweenCore& core = Core(entry.index);
    if (core.inUse && !core.Nested() && core.generation == entry.generation) KillTop(core);
  }
}

void TweenEngine::Flush() {
  if (depth_ > 0 || doomed_.empty()) return;
  // Freeing destroys callbacks, whose captures may call back in: stay inside a call.
  ++depth_;
  // Swept before any slot is freed, because freeing may run code that adds to active_, which must
  // not happen during the erase.
  std::erase_if(active_, [this](const Entry& entry) {
    const TweenCore& core = Core(entry.index);
    return !core.inUse || core.killed || core.Nested() || core.generation != entry.generation;
  });
  // Popping before each release lets a capture's destructor kill further tweens, which this loop
  // then frees too. Their active_ entries stay until a later sweep, and the generation check
  // passes over them.
  while (!doomed_.empty()) {
    const std::uint32_t index = doomed_.back();
    doomed_.pop_back();
    Release(index);
  }
  --depth_;
}

void TweenEngine::Release(std::uint32_t index) {
  TweenCore& core = Core(index);
  for (const SequenceItem& item : core.items) {
    if (item.child != kNoTween) Release(item.child);
  }
  core.items.clear();
  core.driver.Reset();
  static_cast<TweenState&>(core) = TweenState{};
  ++core.generation;
  ++core.epoch;
  // Comes last: the resets above may run code that allocates, and it must not be handed this slot
  // half cleared.
  free_.push_back(index);
}

}  // namespace platform
