#pragma once

#include <string>
#include <vector>

#include "app/simulate/run_data.h"

namespace quillop::app {

// Nearest-rank percentiles of whole numbers: exact, so shards merged give the same figures.
struct Percentiles {
  int p10 = 0;
  int p50 = 0;
  int p90 = 0;
};
Percentiles PercentilesOf(std::vector<int> values);

// One level (by its place in each player's run) over all players of a variant.
struct LevelStats {
  int level = 0;
  int players = 0;
  int stars[4] = {0, 0, 0, 0};  // players with 0 (none awarded), 1, 2 and 3 stars
  long long starsTotal = 0;
  Percentiles coins;
  Percentiles bank;
  Percentiles milliseconds;
  int firstRepeats = 0;  // players whose first repeated line came at this level
  std::string recipe;    // the recipe most players played here
};

// Levels 1..settings.levels of variant `variant`.
std::vector<LevelStats> StatsOfLevels(const RunData& data, int variant);

}  // namespace quillop::app
