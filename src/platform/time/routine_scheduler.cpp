/*
 * Drives timed routines frame by frame: Start runs one to its first wait, each co_await records
 * its wake condition in the promise through ArmWait, and Tick resumes those that Due finds ready.
 * Ending a routine only marks its entry; Compact destroys the marked frames once depth_ is back to
 * zero, so a routine can stop itself or start others while it runs.
 */
#include "platform/time/routine_scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// Game and real times are sums of frame steps; the tolerance keeps a 1 s wait at 60 frames
// per second from slipping a frame through rounding.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

namespace detail {
void ArmWait(Routine::promise_type& promise, Routine::promise_type::Wait wait, double seconds) {
  if (!promise.scheduler) throw std::logic_error("a routine waited before it was started");
  const Clock& clock = promise.scheduler->GetClock();
  promise.wait = wait;
  // A routine that waits again during a tick cannot resume twice in that frame: a wait armed in
  // frame 10 is first tested in frame 11, even for zero seconds.
  promise.notBeforeFrame = clock.FrameCount() + 1;
  promise.condition = nullptr;
  promise.test = nullptr;
  switch (wait) {
    case Routine::promise_type::Wait::GameTime:
      promise.deadline = clock.Time() + seconds;
      break;
    case Routine::promise_type::Wait::RealTime:
      promise.deadline = clock.RealtimeSinceStartup() + seconds;
      break;
    default:
      promise.deadline = 0;
  }
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) throw std::invalid_argument("an empty routine cannot be started");
  handle.promise().scheduler = this;
  const RoutineId id{nextId_++};
  // Stored before it runs, so that a StopAll made by the routine itself finds it.
  entries_.push_back({handle, owner, id});
  Resume(entries_.size() - 1);
  if (depth_ == 0) Compact();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id == id && !e.ended) {
      e.ended = true;
      dirty_ = true;
    }
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
  for (Entry& e : entries_) {
    if (e.owner == owner && !e.ended) {
      e.ended = true;
      dirty_ = true;
    }
  }
  if (depth_ == 0) Compact();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.ended; }));
}

bool RoutineScheduler::Due(const Routine::promise_type& p) const {
  if (clock_.FrameCount() < p.notBeforeFrame) return false;
  using Wait = Routine::promise_type::Wait;
  switch (p.wait) {
    case Wait::Frame:
      return true;
    case Wait::GameTime:
      // A deadline of 3.0 counts as met at 2.9999999995.
      return clock_.Time() + kTimeTolerance >= p.deadline;
    case Wait::RealTime:
      return clock_.RealtimeSinceStartup() + kTimeTolerance >= p.deadline;
    case Wait::Condition:
      return p.test(p.condition);
  }
  return false;
}

void RoutineScheduler::Tick() {
  // Routines started during this pass land beyond count; Start has already run them to their first
  // wait.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].ended || !Due(entries_[i].handle.promise())) continue;
    Resume(i);
  }
  if (depth_ == 0) Compact();
}

bool RoutineScheduler::Resume(std::size_t index) {
  // The handle is copied because the routine may start others, which can reallocate entries_; the
  // index stays valid because Compact waits for depth_ to reach zero.
  Routine::Handle handle = entries_[index].handle;
  ++depth_;
  handle.resume();
  --depth_;
  if (!handle.done()) return true;
  entries_[index].ended = true;
  dirty_ = true;
  // Taken out of the promise first, because Compact destroys the frame that holds it.
  if (std::exception_ptr error = std::exchange(handle.promise().error, nullptr)) {
    if (depth_ == 0) Compact();
    std::rethrow_exception(error);
  }
  return false;
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  std::erase_if(entries_, [](Entry& e) {
    if (!e.ended) return false;
    e.handle.destroy();
    return true;
  });
}

}  // namespace platform
