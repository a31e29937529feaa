/*
 * Tests the pieces a simulation is built from without starting the program: player seeds, shards,
 * percentiles, records sent as text, CSV fields and the totals over players. Several of them hold
 * a run to one result however its work is split: a player's seed follows from the run's seed and
 * the player's number, a split gives each player to one shard, and line totals come out the same
 * in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "app/simulate/csv.h"
#include "app/simulate/level_stats.h"
#include "app/simulate/player_record.h"
#include "app/simulate/player_seed.h"
#include "app/simulate/run_data.h"
#include "app/simulate/simulate_options.h"
#include "app/usage_error.h"

namespace {

using namespace quillop::app;

TEST(SimulateParts, PlayerSeedsFollowFromTheRunSeedAndTheNumberAlone) {
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(PlayerSeed(42, i));
  EXPECT_EQ(seen.size(), 1000u);
  EXPECT_EQ(PlayerSeed(42, 7), PlayerSeed(42, 7));
  EXPECT_NE(PlayerSeed(42, 7), PlayerSeed(43, 7));
  EXPECT_NE(PlayerSeed(0, 0), 0u);
}

// Nearest rank takes the value of the sorted list at the percentile times the count, rounded up:
// for 11 values the ranks 1.1, 5.5 and 9.9 become 2, 6 and 10. An empty list gives zeros.
TEST(SimulateParts, PercentilesAreNearestRank) {
  struct Case {
    std::vector<int> values;
    Percentiles expected;
  };
  for (const auto& [values, expected] : std::vector<Case>{
           {{}, {0, 0, 0}},
           {{5}, {5, 5, 5}},
           {{3, 1, 2}, {1, 2, 3}},
           {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {10, 50, 90}},
           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 6, 10}},
       }) {
    const Percentiles p = PercentilesOf(values);
    EXPECT_EQ(std::tie(p.p10, p.p50, p.p90), std::tie(expected.p10, expected.p50, expected.p90)) << values.size();
  }
}

TEST(SimulateParts, ShardsSplitThePlayersWithoutOverlap) {
  const Shard a = ParseShard("0/3"), b = ParseShard("1/3"), c = ParseShard("2/3");
  // Each Holds counts as 0 or 1, so a sum of 1 means one shard and no other.
  for (int player = 0; player < 30; ++player) EXPECT_EQ(a.Holds(player) + b.Holds(player) + c.Holds(player), 1);
  for (const char* bad : {"3/3", "-1/3", "1/0", "1", "a/b", "1/3x", ""}) {
    EXPECT_THROW(ParseShard(bad), UsageError) << bad;
  }
}

// A record crosses from a worker as text: every character of a line's text must survive, and
// a record cut short must be seen as such.
TEST(SimulateParts, RecordsSurviveTheTripFromAWorker) {
  PlayerRecord record;
  record.variant = 1;
  record.index = 17;
  // The largest 64-bit value, which a signed integer or a double on the way would not carry
  // exactly.
  record.seed = 18446744073709551615ULL;
  record.levels = {{1, 3, 150, 150, 10566, 0, "JJHJ from 1"}, {2, 1, 50, 200, 13117, 2, "JH\tJ"}};
  record.lines.push_back({"JOKE", "Tabs\there, \"quotes\", back\\slash\nand a new line", 2, 1, 1, 1, 0});
  std::ostringstream out;
  WriteRecord(out, record);
  PlayerRecord back;
  ASSERT_TRUE(ReadRecord(out.str(), back));
  EXPECT_EQ(back.seed, record.seed);
  EXPECT_EQ(back.index, 17);
  ASSERT_EQ(back.levels.size(), 2u);
  EXPECT_EQ(back.levels[1].recipe, "JH\tJ");
  EXPECT_EQ(back.levels[1].repeats, 2);
  ASSERT_EQ(back.lines.size(), 1u);
  EXPECT_EQ(back.lines[0].ask, record.lines[0].ask);
  EXPECT_EQ(back.lines[0].shortestGap, 1);

  const std::string whole = out.str();
  PlayerRecord cut;
  EXPECT_FALSE(ReadRecord(whole.substr(0, whole.size() - 2), cut));
  EXPECT_FALSE(ReadRecord("X\tboom\n", cut));
}

TEST(SimulateParts, CsvFieldsReadBackAsWritten) {
  const std::vector<std::string> fields = {"plain", "with, comma", "with \"quotes\"", "two\nlines", ""};
  std::string line;
  // The comma is added once the line has text, which works because the first field is not empty.
  for (const auto& field : fields) line += (line.empty() ? "" : ",") + CsvField(field);
  // The second record shows that the reader stopped at the right newline, not at the one inside
  // quotes.
  std::istringstream in(line + "\nnext\n");
  std::vector<std::string> back;
  ASSERT_TRUE(ReadCsvRecord(in, back));
  EXPECT_EQ(back, fields);
  ASSERT_TRUE(ReadCsvRecord(in, back));
  EXPECT_EQ(back, std::vector<std::string>{"next"});
  EXPECT_FALSE(ReadCsvRecord(in, back));
}

// Totals of shards must add up to those of the whole run, in any order.
TEST(SimulateParts, LineTotalsAddUpInAnyOrder) {
  const LineTotals a{3, 1, 4, -1}, b{2, 2, 2, 5}, c{1, 0, 9, 1};
  // Default totals must not sway the result: the first level comes out as the least of 4, 2 and 9,
  // and the gap of -1 is passed over, so 5 and 1 give 1.
  LineTotals abc, cba;
  for (const auto& t : {a, b, c}) abc.Add(t);
  for (const auto& t : {c, b, a}) cba.Add(t);
  for (const LineTotals& t : {abc, cba}) {
    EXPECT_EQ(t.dealt, 6);
    EXPECT_EQ(t.right, 3);
    EXPECT_EQ(t.firstLevel, 2);
    EXPECT_EQ(t.shortestGap, 1);
  }
}

TEST(SimulateParts, LevelStatsCountStarsBankAndFirstRepeats) {
  RunData data;
  data.settings.levels = 2;
  data.settings.variants = {{"run", {}}};
  PlayerRecord one;
  one.levels = {{1, 3, 150, 150, 10000, 0, "JJHJ from 1"}, {2, 1, 50, 200, 12000, 1, "JJHJ from 1"}};
  PlayerRecord two;
  two.index = 1;
  two.levels = {{1, 2, 100, 100, 11000, 1, "JJHJ from 1"}, {2, 2, 100, 200, 11000, 3, "JJHJ from 1"}};
  data.Add(one);
  data.Add(two);
  const auto stats = StatsOfLevels(data, 0);
  ASSERT_EQ(stats.size(), 2u);
  // Entry 0 is level 1, while stars is indexed by the star count itself.
  EXPECT_EQ(stats[0].stars[3], 1);
  EXPECT_EQ(stats[0].stars[2], 1);
  EXPECT_EQ(stats[1].stars[1], 1);
  EXPECT_EQ(stats[0].firstRepeats, 1);  // player two, at level 1
  EXPECT_EQ(stats[1].firstRepeats, 1);  // player one, at level 2; player two is counted once
  EXPECT_EQ(stats[1].bank.p50, 200);
  EXPECT_EQ(stats[0].recipe, "JJHJ from 1");
}

}  // namespace
