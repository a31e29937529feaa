#include "app/simulate/run_data.h"

#include <algorithm>

namespace quillop::app {

void LineTotals::Add(const LineTotals& other) {
  firstLevel = dealt == 0 ? other.firstLevel : std::min(firstLevel, other.firstLevel);
  dealt += other.dealt;
  right += other.right;
  if (other.shortestGap >= 0) shortestGap = shortestGap < 0 ? other.shortestGap : std::min(shortestGap, other.shortestGap);
}

void RunData::Add(PlayerRecord record) {
  for (const LineSeen& seen : record.lines) {
    lines[{record.variant, seen.kind, seen.ask}].Add({seen.dealt, seen.right, seen.firstLevel, seen.shortestGap});
  }
  // Freed, not only emptied: a kept capacity of hundreds of lines a player adds up to
  // gigabytes over a run of ten thousand players.
  record.lines = std::vector<LineSeen>();
  players.push_back(std::move(record));
}

void RunData::Finish() {
  const auto byPlayer = [](const auto& a, const auto& b) {
    return std::tie(a.variant, a.index) < std::tie(b.variant, b.index);
  };
  std::sort(players.begin(), players.end(), byPlayer);
  std::sort(failures.begin(), failures.end(), byPlayer);
}

}  // namespace quillop::app
