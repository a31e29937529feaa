// How a tween moves along its time: loops, eased values, the timeline of a sequence, and
// the callbacks on the way.
#include <algorithm>

#include "platform/tween/tween_engine.h"

namespace platform {

bool TweenEngine::Fire(TweenCore& tween, TweenCallback& callback, std::uint32_t run) {
  if (callback) callback();
  // A callback that destroyed the tween's own target ends it too: the next step kills it.
  return tween.epoch == run && !tween.killed && !tween.TargetDestroyed();
}

bool TweenEngine::Goto(TweenCore& tween, double to, bool complete) {
  const std::uint32_t run = ++tween.epoch;
  if (!tween.started) {
    tween.started = true;
    if (!tween.captured) {
      tween.captured = true;
      if (TweenDriver* driver = tween.driver.Get()) driver->Capture();
    }
    if (!Fire(tween, tween.onStart, run)) return false;
  }

  const double length = tween.duration;
  double target;
  std::int64_t last;
  bool finishing;
  if (length <= 0) {
    target = 0;
    last = 0;
    finishing = true;
  } else if (complete) {
    last = tween.Forever() ? tween.LoopAt(tween.elapsed) : tween.loops - 1;
    target = static_cast<double>(last + 1) * length;
    finishing = true;
  } else {
    const double total = tween.Total();
    finishing = to >= total;
    target = finishing ? total : to;
    last = tween.loops == 1 ? 0 : tween.LoopAt(target);
  }

  // A sequence plays out every loop it passes, so that each loop's callbacks run; a value
  // tween only needs the loop it ends in.
  if (tween.kind == TweenKind::Sequence) {
    for (std::int64_t loop = tween.LoopAt(tween.elapsed); loop < last; ++loop) {
      if (!Apply(tween, loop, length, run)) return false;
      tween.elapsed = static_cast<double>(loop + 1) * length;
      BeginLoop(tween, loop + 1);
    }
  }
  tween.elapsed = target;
  const double local = finishing ? length : target - static_cast<double>(last) * length;
  if (!Apply(tween, last, local, run)) return false;
  if (!Fire(tween, tween.onUpdate, run)) return false;
  if (finishing) {
    tween.completed = true;
    if (!Fire(tween, tween.onComplete, run)) return false;
  }
  return true;
}

bool TweenEngine::Apply(TweenCore& tween, std::int64_t loop, double local, std::uint32_t run) {
  const double length = tween.duration;
  local = std::clamp(local, 0.0, length);
  const bool backward = tween.Backward(loop);
  const double at = backward ? length - local : local;
  switch (tween.kind) {
    case TweenKind::Value:
      if (TweenDriver* driver = tween.driver.Get()) {
        const float progress = length > 0 ? static_cast<float>(at / length) : 1.0f;
        driver->Apply(Evaluate(tween.ease, progress));
      }
      return true;
    case TweenKind::Wait:
      return true;
    case TweenKind::Sequence:
      // Backward loops of a yoyo sequence set its tweens without calling back.
      if (backward) {
        SetSequenceSilently(tween, at);
        return true;
      }
      return RunSequence(tween, at, run);
  }
  return true;
}

bool TweenEngine::RunSequence(TweenCore& sequence, double at, std::uint32_t run) {
  for (SequenceItem& item : sequence.items) {
    if (item.time > at) break;
    if (item.child == kNoTween) {
      if (item.fired) continue;
      item.fired = true;
      if (!Fire(sequence, item.callback, run)) return false;
      continue;
    }
    TweenCore& child = Core(item.child);
    if (child.killed || child.completed) continue;
    if (child.TargetDestroyed()) {
      Kill(child);
      continue;
    }
    Goto(child, at - item.time, false);
    if (sequence.epoch != run || sequence.killed) return false;
  }
  return true;
}

void TweenEngine::SetSilently(TweenCore& tween, double to) {
  const double length = tween.duration;
  const double total = tween.Total();
  const double e = std::clamp(to, 0.0, total);
  tween.elapsed = e;
  const std::int64_t loop = tween.LoopAt(e);
  const double local =
      e >= total ? length : std::clamp(e - static_cast<double>(loop) * length, 0.0, length);
  const double at = tween.Backward(loop) ? length - local : local;
  switch (tween.kind) {
    case TweenKind::Value:
      if (TweenDriver* driver = tween.driver.Get()) {
        // A tween of no length is at its start until it is reached, then at its end.
        const float progress =
            length > 0 ? static_cast<float>(at / length) : (to > 0 ? 1.0f : 0.0f);
        driver->Apply(Evaluate(tween.ease, progress));
      }
      return;
    case TweenKind::Wait:
      return;
    case TweenKind::Sequence:
      SetSequenceSilently(tween, at);
      return;
  }
}

void TweenEngine::SetSequenceSilently(TweenCore& sequence, double at) {
  // Tweens not yet reached go to their start, the earliest last so that its start wins;
  // then those reached, in order, so that the latest one wins.
  for (auto item = sequence.items.rbegin(); item != sequence.items.rend(); ++item) {
    if (item->child == kNoTween || at - item->time > 0) continue;
    TweenCore& child = Core(item->child);
    if (child.killed || !child.captured) continue;
    if (child.TargetDestroyed()) {
      Kill(child);
      continue;
    }
    SetSilently(child, 0);
  }
  for (SequenceItem& item : sequence.items) {
    if (item.child == kNoTween || at - item.time <= 0) continue;
    TweenCore& child = Core(item.child);
    if (child.killed || !child.captured) continue;
    if (child.TargetDestroyed()) {
      Kill(child);
      continue;
    }
    SetSilently(child, at - item.time);
  }
}

void TweenEngine::BeginLoop(TweenCore& tween, std::int64_t loop) {
  // A backward loop runs silently from where the forward one ended; a forward one plays
  // everything again from the start.
  if (tween.Backward(loop)) return;
  SetSequenceSilently(tween, 0);
  for (SequenceItem& item : tween.items) {
    item.fired = false;
    if (item.child != kNoTween) ResetProgress(Core(item.child));
  }
}

void TweenEngine::ResetProgress(TweenCore& tween) {
  tween.elapsed = 0;
  tween.started = false;
  tween.completed = false;
  tween.completing = false;
  for (SequenceItem& item : tween.items) {
    item.fired = false;
    if (item.child != kNoTween) ResetProgress(Core(item.child));
  }
}

}  // namespace platform
