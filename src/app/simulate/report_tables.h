#pragma once

#include <filesystem>
#include <ostream>

#include "app/simulate/run_data.h"

namespace quillop::app {

// levels.csv: per variant and level, the players, their stars, coins, bank, game seconds,
// first repeats and the recipe.
void WriteLevelsCsv(const RunData& data, std::ostream& out);
// lines.csv: per variant, joke and heckle: times dealt, right answers and their share, the
// first level it was seen at, the shortest gap in levels between two deals to one player.
void WriteLinesCsv(const RunData& data, std::ostream& out);
// players.csv: every player's every level, what a merge of shards is made from.
void WritePlayersCsv(const RunData& data, std::ostream& out);

// Read back what the writers above wrote into `data`, whose settings name the variants; a
// DataError naming the file and row for anything else.
void ReadPlayersCsv(const std::filesystem::path& file, RunData& data);
void ReadLinesCsv(const std::filesystem::path& file, RunData& data);

// Seconds with three decimals, from whole milliseconds.
std::string Seconds(int milliseconds);

}  // namespace quillop::app
