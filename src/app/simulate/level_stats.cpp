/*
 * Turns the players' level outcomes into one row of figures per level. StatsOfLevels first gathers
 * counts and raw values by a level's place in the run, then reduces the values with PercentilesOf.
 */
#include "app/simulate/level_stats.h"

#include <algorithm>
#include <map>

namespace quillop::app {

Percentiles PercentilesOf(std::vector<int> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const auto rank = [&](long long p) {
    const long long n = static_cast<long long>(values.size());
    // Rounds the rank up in whole numbers: of 4 values, p = 50 gives (200 + 99) / 100 - 1 = 1, the
    // second smallest, and p = 90 gives index 3, the largest.
    const long long index = std::clamp((p * n + 99) / 100 - 1, 0LL, n - 1);
    return values[static_cast<std::size_t>(index)];
  };
  return {rank(10), rank(50), rank(90)};
}

std::vector<LevelStats> StatsOfLevels(const RunData& data, int variant) {
  const int levels = data.settings.levels;
  std::vector<LevelStats> stats(static_cast<std::size_t>(levels));
  std::vector<std::vector<int>> coins(stats.size()), bank(stats.size()), ms(stats.size());
  std::vector<std::map<std::string, int>> recipes(stats.size());
  for (const PlayerRecord& player : data.players) {
    if (player.variant != variant) continue;
    // Set at the player's first level with a repeat, so a player adds to firstRepeats at one level
    // at most.
    bool repeated = false;
    for (std::size_t i = 0; i < player.levels.size() && i < stats.size(); ++i) {
      const LevelOutcome& level = player.levels[i];
      LevelStats& s = stats[i];
      ++s.players;
      ++s.stars[std::clamp(level.stars, 0, 3)];
      s.starsTotal += level.stars;
      coins[i].push_back(level.coins);
      bank[i].push_back(level.bank);
      ms[i].push_back(level.milliseconds);
      ++recipes[i][level.recipe];
      if (!repeated && level.repeats > 0) {
        repeated = true;
        ++s.firstRepeats;
      }
    }
  }
  for (std::size_t i = 0; i < stats.size(); ++i) {
    stats[i].level = static_cast<int>(i) + 1;
    stats[i].coins = PercentilesOf(std::move(coins[i]));
    stats[i].bank = PercentilesOf(std::move(bank[i]));
    stats[i].milliseconds = PercentilesOf(std::move(ms[i]));
    int most = 0;
    for (const auto& [recipe, count] : recipes[i]) {
      // The map goes through recipes in text order and a tie does not replace the leader, so the
      // result does not depend on the order of the players.
      if (count > most) {
        most = count;
        stats[i].recipe = recipe;
      }
    }
  }
  return stats;
}

}  // namespace quillop::app
