#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/life.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_modes.h"
#include "platform/tween/tween_callback.h"
#include "platform/tween/tween_driver.h"

namespace platform {

inline constexpr std::uint32_t kNoTween = std::numeric_limits<std::uint32_t>::max();

enum class TweenKind : std::uint8_t {
  Value,     // animates a value through its driver
  Sequence,  // drives nested tweens and callbacks on a timeline
  Wait,      // animates nothing: a delayed call
};

// One entry of a sequence's timeline: a nested tween or a callback, at a time from the
// sequence's start (a nested tween's own delay is folded into its time).
struct SequenceItem {
  double time = 0;
  std::uint32_t child = kNoTween;  // the nested tween's slot; none for a callback
  TweenCallback callback;
  bool fired = false;  // the callback ran in this pass
};

// What one use of a pooled tween sets, with the values a fresh tween starts from. Handing
// a slot back to the pool assigns a default-made state, so there is one copy of the defaults.
struct TweenState {
  std::uint32_t parent = kNoTween;  // the sequence it is nested in

  TweenKind kind = TweenKind::Value;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool inUse = false;
  bool ignoreTimeScale = false;
  bool recyclable = true;
  bool paused = false;
  bool started = false;     // its start callback ran in this run
  bool captured = false;    // its start value was read (or set by From)
  bool completed = false;
  bool completing = false;  // inside Complete(), so a callback's Complete() does not recurse
  bool killed = false;

  // What each step reads comes first, to keep a step to few cache lines.
  int loops = 1;  // -1: forever
  float delay = 0;
  double duration = 0;  // of one loop
  double delayLeft = 0;
  double elapsed = 0;  // after the delay, loops included
  std::shared_ptr<const LifeToken> life;
  TweenCallback onUpdate;
  TweenCallback onStart;
  TweenCallback onComplete;
  const void* target = nullptr;

  // LoopAt's memory. Durations are fixed once a tween plays, so it never goes stale.
  mutable std::int64_t lastLoop = 0;
  mutable double lastLoopStart = 0;

  double lastInsertAt = 0;  // where the previous nested tween went, for Join
};

// One pooled tween: its state, and what outlives each use of the slot. The engine owns
// these; handles name them by slot and generation. Times are kept in double so that many
// small frame steps add up exactly enough for a tween to end on the frame its duration says.
struct TweenCore : TweenState {
  explicit TweenCore(std::uint32_t slot) : index(slot) {}

  const std::uint32_t index;  // its pool slot
  std::uint32_t generation = 0;
  // Bumped by every jump, kill and restart: code that called back into user code compares
  // it afterwards and stops touching a tween that the callback moved on.
  std::uint32_t epoch = 0;

  // Storage kept across uses: emptied when the slot is freed, its capacity kept.
  TweenDriverBox driver;
  std::vector<SequenceItem> items;  // sorted by time, ties in the order they were added

  bool Nested() const { return parent != kNoTween; }
  bool TargetDestroyed() const { return life && !life->alive; }
  bool Forever() const { return loops < 0 && duration > 0; }
  // Length of all loops; a tween of no length ends on its first step whatever its loops.
  double Total() const {
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
  }
  // The loop that position `e` lies in; the end of the last loop belongs to the last loop.
  // The loop found last is remembered, so that steps within one loop need no division.
  std::int64_t LoopAt(double e) const {
    if (duration <= 0 || loops == 1 || !(e > 0)) return 0;
    if (e >= lastLoopStart && e - lastLoopStart < duration) return lastLoop;
    const double loopsPassed = e / duration;
    if (!(loopsPassed < 1e18)) return loops > 0 ? loops - 1 : std::int64_t{1} << 60;
    // Truncation is the floor here, positions being positive, and needs no call into libm.
    auto loop = static_cast<std::int64_t>(loopsPassed);
    if (loops > 0 && loop >= loops) loop = loops - 1;
    lastLoop = loop;
    lastLoopStart = static_cast<double>(loop) * duration;
    return loop;
  }
  bool Backward(std::int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
};

}  // namespace platform
