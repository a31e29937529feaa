#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace quillop::app {

// What one level showed a simulated player.
struct LevelOutcome {
  int storedLevel = 0;  // the game's level number
  int stars = 0;        // 0 where the level awards none (a runner)
  int coins = 0;        // the reward the win window pays: coins × multiplier
  int bank = 0;         // the coin bank with this level's reward in it
  int milliseconds = 0; // game time from the level's load to its end
  int repeats = 0;      // lines dealt here that this player had been dealt before
  std::string recipe;   // the show's items, one letter each (J, H), and its lowest level
};

// One joke or heckle as one player met it.
struct LineSeen {
  std::string kind;  // JOKE or HECKLE
  std::string ask;
  int dealt = 0;
  int right = 0;
  int firstLevel = 0;
  int shortestGap = -1;  // levels between two deals; -1 when dealt once
  int lastLevel = 0;
};

// A simulated player's whole run under one variant.
struct PlayerRecord {
  int variant = 0;
  int index = 0;
  std::uint64_t seed = 0;
  int gameMilliseconds = 0;  // the whole run on the game's unscaled clock, claims included
  std::vector<LevelOutcome> levels;
  std::vector<LineSeen> lines;
};

// The line protocol between a worker and the run: text, one record a line, so a record
// cut short by a dying worker is seen as such.
void WriteRecord(std::ostream& out, const PlayerRecord& record);
// Reads what WriteRecord wrote; false when the text is not one whole record.
bool ReadRecord(const std::string& text, PlayerRecord& record);

// Tabs, line ends and backslashes escaped, so any line's text fits in one field.
std::string EscapeField(const std::string& text);
std::string UnescapeField(const std::string& text);

}  // namespace quillop::app
