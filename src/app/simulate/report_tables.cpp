/*
 * Writes a run's level, line and player tables as CSV, and reads the line and player tables back
 * into a RunData. Each of those two has one header constant, shared by its writer and its reader,
 * so the column numbers used in reading depend on the order there. Reading goes through
 * TableReader, which turns a malformed row into a DataError naming the file. The settings must be
 * in the RunData before either read, since variants are stored by name and looked up there.
 */
#include "app/simulate/report_tables.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "app/simulate/csv.h"
#include "app/simulate/level_stats.h"
#include "platform/core/errors.h"

namespace quillop::app {

namespace {

// Changing the columns means changing WritePlayersCsv, the column count and the field numbers in
// ReadPlayersCsv along with this.
const char* const kPlayersHeader = "variant,player,seed,level,stored_level,stars,coins,bank,milliseconds,repeats,recipe";
const char* const kLinesHeader = "variant,kind,line,dealt,right,share_right,first_level,shortest_gap";

// Four decimals: 3 of 8 gives 0.3750. A whole of 0 gives 0.0000.
std::string Share(int part, int whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", whole > 0 ? static_cast<double>(part) / whole : 0.0);
  return text;
}

class TableReader {
 public:
  TableReader(const std::filesystem::path& file, const char* header) : file_(file), in_(file, std::ios::binary) {
    if (!in_) throw platform::DataError(file.string() + ": cannot be read");
    std::vector<std::string> fields;
    std::string line;
    std::getline(in_, line);
    // The header must match character for character; that is what allows the readers to address
    // columns by number.
    if (line != header) throw platform::DataError(file.string() + ": row 1: expected the header " + header);
  }

  // Moves to the next row and returns false at the end of the file. Text, Number and the other
  // getters read the current row, so they are valid only after a true result, and for fields below
  // `columns`.
  bool Next(std::size_t columns) {
    if (!ReadCsvRecord(in_, fields_)) return false;
    ++row_;
    if (fields_.size() != columns) Fail("expected " + std::to_string(columns) + " fields");
    return true;
  }
  const std::string& Text(std::size_t i) const { return fields_[i]; }
  long long Number(std::size_t i) const {
    try {
      std::size_t used = 0;
      const long long value = std::stoll(fields_[i], &used);
      // stoll stops at the first character that does not fit, so "12x" would pass as 12 without
      // this test. The exception is caught just below and becomes the same DataError as a field
      // with no number.
      if (used != fields_[i].size()) throw std::invalid_argument("trailing text");
      return value;
    } catch (const std::exception&) {
      Fail("field " + std::to_string(i + 1) + " is not a whole number");
    }
  }
  int Int(std::size_t i) const { return static_cast<int>(Number(i)); }
  // Seeds use the full unsigned 64-bit range, the upper half of which does not fit the long long
  // of Number. from_chars also takes no leading space or plus sign.
  std::uint64_t Seed(std::size_t i) const {
    std::uint64_t value = 0;
    const std::string& text = fields_[i];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) Fail("field " + std::to_string(i + 1) + " is not a seed");
    return value;
  }
  // Looks up the name in the first column and returns its place in the settings, which is the
  // number the records use.
  int Variant(const RunSettings& settings) const {
    for (std::size_t v = 0; v < settings.variants.size(); ++v) {
      if (settings.variants[v].name == fields_[0]) return static_cast<int>(v);
    }
    Fail("unknown variant \"" + fields_[0] + "\"");
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw platform::DataError(file_.string() + ": row " + std::to_string(row_ + 1) + ": " + what);
  }

 private:
  std::filesystem::path file_;
  std::ifstream in_;
  std::vector<std::string> fields_;
  int row_ = 1;
};

}  // namespace

std::string Seconds(int milliseconds) {
  char text[32];
  // The sign is written apart because the whole seconds can be 0: -500 becomes -0.500, while -500
  // / 1000 alone would lose the minus. The padding to three digits makes 1005 read 1.005 and not
  // 1.5.
  std::snprintf(text, sizeof text, "%s%d.%03d", milliseconds < 0 ? "-" : "", std::abs(milliseconds) / 1000,
                std::abs(milliseconds) % 1000);
  return text;
}

void WriteLevelsCsv(const RunData& data, std::ostream& out) {
  out << "variant,level,players,stars_1,stars_2,stars_3,coins_p10,coins_p50,coins_p90,bank_p10,bank_p50,bank_p90,"
         "seconds_p50,first_repeats,recipe\n";
  for (std::size_t v = 0; v < data.settings.variants.size(); ++v) {
    // Quoted once per variant, since the name is the same on all its rows.
    const std::string name = CsvField(data.settings.variants[v].name);
    for (const LevelStats& s : StatsOfLevels(data, static_cast<int>(v))) {
      out << name << ',' << s.level << ',' << s.players << ',' << s.stars[1] << ',' << s.stars[2] << ',' << s.stars[3]
          << ',' << s.coins.p10 << ',' << s.coins.p50 << ',' << s.coins.p90 << ',' << s.bank.p10 << ','
          << s.bank.p50 << ',' << s.bank.p90 << ',' << Seconds(s.milliseconds.p50) << ',' << s.firstRepeats << ','
          << CsvField(s.recipe) << '\n';
    }
  }
}

void WriteLinesCsv(const RunData& data, std::ostream& out) {
  out << kLinesHeader << '\n';
  for (const auto& [key, totals] : data.lines) {
    const auto& [variant, kind, ask] = key;
    // at() throws for a variant number the settings do not have, instead of reading past the list.
    out << CsvField(data.settings.variants.at(static_cast<std::size_t>(variant)).name) << ',' << kind << ','
        << CsvField(ask) << ',' << totals.dealt << ',' << totals.right << ',' << Share(totals.right, totals.dealt)
        << ',' << totals.firstLevel << ',';
    // A line dealt once has no gap; its field stays empty, and ReadLinesCsv turns that back into
    // -1.
    if (totals.shortestGap >= 0) out << totals.shortestGap;
    out << '\n';
  }
}

void WritePlayersCsv(const RunData& data, std::ostream& out) {
  out << kPlayersHeader << '\n';
  for (const PlayerRecord& player : data.players) {
    const std::string name = CsvField(data.settings.variants.at(static_cast<std::size_t>(player.variant)).name);
    int position = 0;
    for (const LevelOutcome& level : player.levels) {
      // The player's own fields are repeated on each level's row, which is how ReadPlayersCsv
      // groups the rows again.
      out << name << ',' << player.index << ',' << player.seed << ',' << ++position << ',' << level.storedLevel << ','
          << level.stars << ',' << level.coins << ',' << level.bank << ',' << level.milliseconds << ','
          << level.repeats << ',' << CsvField(level.recipe) << '\n';
    }
  }
}

void ReadPlayersCsv(const std::filesystem::path& file, RunData& data) {
  TableReader table(file, kPlayersHeader);
  PlayerRecord* current = nullptr;
  while (table.Next(11)) {
    const int variant = table.Variant(data.settings);
    const int index = table.Int(1);
    // A change of variant or index starts a new player, so the rows of one player must stand
    // together. The seed is taken from the first of them.
    if (!current || current->variant != variant || current->index != index) {
      data.players.push_back({});
      // Taken anew after each push_back, which may move the records and leave an older pointer
      // dangling.
      current = &data.players.back();
      current->variant = variant;
      current->index = index;
      current->seed = table.Seed(2);
    }
    // The level column must count 1, 2, 3 within each player. A missing, doubled or swapped row is
    // refused, as is a player whose rows come back after another's.
    if (table.Int(3) != static_cast<int>(current->levels.size()) + 1) table.Fail("levels out of order");
    current->levels.push_back({table.Int(4), table.Int(5), table.Int(6), table.Int(7), table.Int(8), table.Int(9),
                               table.Text(10)});
  }
}

void ReadLinesCsv(const std::filesystem::path& file, RunData& data) {
  TableReader table(file, kLinesHeader);
  while (table.Next(8)) {
    // Column 5, the share, is skipped: it follows from the dealt and right counts.
    LineTotals totals{table.Int(3), table.Int(4), table.Int(6), table.Text(7).empty() ? -1 : table.Int(7)};
    // Rows with the same variant, kind and line go to the same entry, also when the RunData
    // already holds lines from an earlier read.
    data.lines[{table.Variant(data.settings), table.Text(1), table.Text(2)}].Add(totals);
  }
}

}  // namespace quillop::app
