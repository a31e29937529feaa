#pragma once

#include <vector>

#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace platform {

// Owns started routines and resumes each when its wait is over. A routine that throws
// ends, and the scheduler rethrows its exception to the caller of Start or Tick.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine to its first wait; it then belongs to `owner`.
  RoutineId Start(Routine routine, const void* owner);
  void Stop(RoutineId id);
  void StopAll(const void* owner);

  // Resumes every routine whose wait is over, once per frame.
  void Tick();

  std::size_t Count() const;
  const Clock& GetClock() const { return clock_; }

 private:
  struct Entry {
    Routine::Handle handle;
    const void* owner;
    RoutineId id;
    bool ended = false;
  };

  bool Due(const Routine::promise_type& promise) const;
  // Resumes one routine; false when it finished (or threw, then rethrown after cleanup).
  bool Resume(std::size_t index);
  void Compact();

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;  // > 0 while a routine runs, so stopping defers the frame's destruction
  bool dirty_ = false;
};

}  // namespace platform
