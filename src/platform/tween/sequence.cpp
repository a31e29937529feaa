// Building a sequence's timeline.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/tween/tween_engine.h"

namespace platform {

namespace {

// The negated comparison refuses NaN together with negative numbers; infinity would pass it and
// needs its own test.
void CheckTime(float seconds, const char* what) {
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    throw std::invalid_argument(std::string(what) +
                                " must be a finite number of seconds, at least 0; got " +
                                std::to_string(seconds));
  }
}

}  // namespace

// A handle with no engine ignores the call. The handle is returned so that calls can be chained.
Sequence Sequence::Append(Tween tween) const {
  if (engine_) engine_->AddNested(*this, tween, TweenEngine::Placement::Append, 0);
  return *this;
}

Sequence Sequence::Join(Tween tween) const {
  if (engine_) engine_->AddNested(*this, tween, TweenEngine::Placement::Join, 0);
  return *this;
}

Sequence Sequence::Insert(float atTime, Tween tween) const {
  // Checked before the engine, so a bad time throws even on a handle that would otherwise do
  // nothing.
  CheckTime(atTime, "a sequence's insertion time");
  if (engine_) engine_->AddNested(*this, tween, TweenEngine::Placement::At, atTime);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  CheckTime(seconds, "an interval");
  if (engine_) engine_->AddInterval(*this, seconds, false);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  CheckTime(seconds, "an interval");
  if (engine_) engine_->AddInterval(*this, seconds, true);
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
  if (engine_) {
    engine_->AddCallback(*this, std::move(callback), TweenEngine::Placement::Append, 0);
  }
  return *this;
}

Sequence Sequence::InsertCallback(float atTime, TweenCallback callback) const {
  CheckTime(atTime, "a sequence's insertion time");
  if (engine_) engine_->AddCallback(*this, std::move(callback), TweenEngine::Placement::At, atTime);
  return *this;
}

// Gives the core of a sequence that may still be changed, or null for one that is not live, which
// the callers below quietly ignore.
TweenCore* TweenEngine::Building(const Sequence& sequence) {
  TweenCore* core = Live(sequence);
  if (!core) return nullptr;
  if (core->Nested()) {
    throw std::logic_error("a sequence nested in another is fixed: fill it before adding it");
  }
  // A start delay that has begun to run down counts as started, even while `started` is still
  // false.
  if (core->started || core->delayLeft < core->delay) {
    throw std::logic_error("a sequence cannot change once it has started");
  }
  return core;
}

// All the checks come before the first write, so a refused tween leaves both it and the sequence
// as they were.
void TweenEngine::AddNested(const Sequence& sequence, const Tween& tween, Placement placement,
                            float at) {
  TweenCore* parent = Building(sequence);
  if (!parent) return;
  TweenCore* child = Live(tween);
  if (!child) throw std::invalid_argument("the tween to add to a sequence is not active");
  // Longer loops cannot form either, because Building refuses a parent that is itself nested.
  if (child == parent) throw std::logic_error("a sequence cannot contain itself");
  if (child->Nested()) throw std::logic_error("the tween already belongs to a sequence");
  if (child->started || child->delayLeft < child->delay) {
    throw std::logic_error("only a tween that has not started can join a sequence");
  }
  // The parent's duration is worked out from the child's total below, so that total has to be
  // finite.
  if (child->Forever()) {
    throw std::logic_error("a tween that loops forever cannot join a sequence");
  }
  // Appending A (1 s), joining B (2 s) and appending C puts A and B at 0 and C at 2, the end of
  // the longer one.
  const double position = placement == Placement::Append ? parent->duration
                          : placement == Placement::Join ? parent->lastInsertAt
                                                         : static_cast<double>(at);
  // Kept without the child's own delay, so a later Join lines up with the place this tween was
  // given, not with its delayed start.
  parent->lastInsertAt = position;
  child->parent = parent->index;
  // The delay moves into the item's time instead: position 2 with a delay of 0.5 becomes an item
  // at 2.5.
  child->delayLeft = 0;
  child->paused = false;
  SequenceItem item;
  item.time = position + child->delay;
  item.child = child->index;
  // A joined or inserted tween may end before the current end, which must not shorten the
  // sequence.
  parent->duration = std::max(parent->duration, item.time + child->Total());
  Place(*parent, std::move(item));
}

// A callback takes no time but lengthens the sequence if placed past its end. It leaves
// lastInsertAt alone, so a Join after it still lines up with the last tween added.
void TweenEngine::AddCallback(const Sequence& sequence, TweenCallback callback,
                              Placement placement, float at) {
  TweenCore* parent = Building(sequence);
  if (!parent) return;
  SequenceItem item;
  item.time = placement == Placement::Append ? parent->duration : static_cast<double>(at);
  item.callback = std::move(callback);
  parent->duration = std::max(parent->duration, item.time);
  Place(*parent, std::move(item));
}

// An interval makes no item, only a longer duration. Prepending 0.5 to items at 0 and 1 moves them
// to 0.5 and 1.5; equal shifts keep them sorted. After an appended interval, Join still goes to
// the last tween's position, not past the gap.
void TweenEngine::AddInterval(const Sequence& sequence, float seconds, bool prepend) {
  TweenCore* parent = Building(sequence);
  if (!parent) return;
  if (prepend) {
    for (SequenceItem& item : parent->items) item.time += seconds;
    parent->lastInsertAt += seconds;
  }
  parent->duration += seconds;
}

// The binary search relies on `items` being sorted by time already.
void TweenEngine::Place(TweenCore& sequence, SequenceItem item) {
  // After every entry of the same time, so that ties keep the order they were added in.
  auto at = std::upper_bound(
      sequence.items.begin(), sequence.items.end(), item.time,
      [](double time, const SequenceItem& other) { return time < other.time; });
  sequence.items.insert(at, std::move(item));
}

}  // namespace platform
