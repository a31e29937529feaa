#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/simulate/player_record.h"
#include "app/simulate/simulate_options.h"
#include "app/simulate/worker_pool.h"

namespace quillop::app {

// What a run was asked to do, as its report states it; equal settings make outputs mergeable.
struct RunSettings {
  int players = 0;
  int levels = 0;
  std::string bot;
  std::string scene;
  std::uint64_t seed = 0;
  std::vector<Variant> variants;
  // Whether a variant's scenes are tuned beyond what `quillop play` does (no replay then).
  std::vector<bool> tuned;
  std::optional<Shard> shard;  // absent for a whole run or a merge
};

// One line's totals over all players of a variant.
struct LineTotals {
  int dealt = 0;
  int right = 0;
  int firstLevel = 0;
  int shortestGap = -1;
  void Add(const LineTotals& other);
};

using LineKey = std::tuple<int, std::string, std::string>;  // variant, kind, ask

// Everything a report is made from: the players' levels, sorted by variant and player, and
// the lines' totals. A run and a merge of shards build the same data, so their reports agree.
struct RunData {
  RunSettings settings;
  std::vector<PlayerRecord> players;  // levels only; the lines are in `lines`
  std::map<LineKey, LineTotals> lines;
  std::vector<WorkerFailure> failures;
  bool interrupted = false;

  // Takes a finished player in: its levels, and its lines into the totals.
  void Add(PlayerRecord record);
  // Sorts players and failures into their canonical order.
  void Finish();
};

}  // namespace quillop::app
