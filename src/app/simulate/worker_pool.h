#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/simulate/player_record.h"
#include "app/simulate/player_run.h"
#include "app/simulate/tunables.h"

namespace quillop::app {

// A player whose worker died, and how.
struct WorkerFailure {
  int variant = 0;
  int index = 0;
  std::uint64_t seed = 0;
  std::string what;
};

struct PoolOutcome {
  std::vector<WorkerFailure> failures;
  bool interrupted = false;
  long maxWorkerKilobytes = 0;  // the largest resident memory a player's process reached
};

// Plays players in `workers` worker processes, forked at the start while this process is
// still small. A worker plays each player it is given in a process of its own, forked from
// the worker, so every player starts from a fresh game (the engine's and the game's services
// are process-wide) and no player's memory grows with the run, however long it is.
// Ctrl-C (SIGINT or SIGTERM) stops the workers; what finished is kept. The calling process
// must not be running an engine or other threads.
class WorkerPool {
 public:
  explicit WorkerPool(int workers) : workers_(workers < 1 ? 1 : workers) {}

  // `tunables[plan.variant]` tunes the scenes of each plan's player. After a failure, stops
  // unless `keepGoing`. `take` is handed each player's record as the player finishes, so a
  // run of many players need not hold them all; `onDone` hears of every player that
  // finished or failed.
  PoolOutcome Run(const std::vector<PlayerPlan>& plans, const std::vector<Tunables>& tunables, bool keepGoing,
                  const std::function<void(PlayerRecord)>& take, const std::function<void(int finished)>& onDone) const;

 private:
  int workers_;
};

}  // namespace quillop::app
