/*
 * Runs the built executable as a child process with the simulate subcommand and judges it from
 * outside, by its exit code, its output streams and the files it leaves in the output directory.
 * Arguments usually come from Simulate and go through RunQuillop, and results are read back with
 * Summary, Players or as raw text. Each test has a temporary directory of its own, so reports are
 * compared only within one test. The exit codes checked are 0 for a finished run, 1 for one
 * stopped by a dead worker, 2 for refused input and 130 after an interrupt.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/simulate/csv.h"
#include "support/file_text.h"
#include "support/play_log.h"
#include "support/pty_session.h"
#include "support/run_process.h"
#include "support/sanitizers.h"

namespace {

using testing_support::FileText;
using testing_support::RunQuillop;
using testing_support::TempDir;

// Text that is not valid JSON makes parse throw, which gtest reports as a failure of the calling
// test.
nlohmann::json Summary(const std::filesystem::path& dir) {
  return nlohmann::json::parse(FileText(dir / "summary.json"));
}

// players.csv as rows of named fields.
std::vector<std::map<std::string, std::string>> Players(const std::filesystem::path& dir) {
  std::ifstream in(dir / "players.csv", std::ios::binary);
  std::vector<std::string> header, fields;
  // The first record holds the column names. Tests then look fields up by name, so a column may
  // move without breaking them, but renaming one does.
  quillop::app::ReadCsvRecord(in, header);
  std::vector<std::map<std::string, std::string>> rows;
  while (quillop::app::ReadCsvRecord(in, fields)) {
    std::map<std::string, std::string> row;
    // The at() throws when a row has fewer fields than the header, so a short row fails the test
    // instead of giving empty values. Fields beyond the header are ignored.
    for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = fields.at(i);
    rows.push_back(std::move(row));
  }
  return rows;
}

const char* const kReportFiles[] = {"summary.json", "levels.csv", "lines.csv", "players.csv", "report.html"};
// The merge test compares these four files byte for byte; report.html is left out of that
// comparison.
const char* const kMergedFiles[] = {"summary.json", "levels.csv", "lines.csv", "players.csv"};

// The defaults give 12 players times 4 levels, the 48 rows that several tests count on. Extra
// arguments go last because a repeated flag must override the default: with "--players 3" added,
// the replay test expects 3 times 4, or 12, rows.
std::vector<std::string> Simulate(const std::filesystem::path& out, std::vector<std::string> more) {
  std::vector<std::string> args = {"simulate", "--players", "12", "--levels", "4", "--workers", "4", "--out", out.string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(Simulate, TheSameSeedGivesTheSameReportAndAnotherSeedAnother) {
  TempDir dir;
  const auto a = dir.Path() / "a", b = dir.Path() / "b", c = dir.Path() / "c";
  // Two runs share seed 7 and one has seed 8, each with its own output directory.
  for (const auto& [out, seed] : {std::pair{a, "7"}, std::pair{b, "7"}, std::pair{c, "8"}}) {
    const auto run = RunQuillop(Simulate(out, {"--seed", seed}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("12 of 12 players, 48 levels"), std::string::npos) << run.out;
  }
  // Whole files are compared, so nothing that differs between two equal runs may reach a report:
  // no clock time, no output path, and no trace of the order in which the four workers finished.
  // The third run guards the other side, since a report that ignored the seed would pass the first
  // check.
  for (const char* file : kReportFiles) {
    EXPECT_EQ(FileText(a / file), FileText(b / file)) << file;
    EXPECT_NE(FileText(a / file), FileText(c / file)) << file;
  }
  // Not a terminal: plain progress lines, the last one for the whole run.
  const auto run = RunQuillop(Simulate(dir.Path() / "d", {}));
  EXPECT_NE(run.err.find("quillop simulate: 12/12 players"), std::string::npos) << run.err;
  // A carriage return would mean that the redrawn bar leaked into output that is not a terminal.
  EXPECT_EQ(run.err.find('\r'), std::string::npos);
  const auto summary = Summary(a);
  EXPECT_EQ(summary["variants"][0]["players_finished"], 12);
  EXPECT_EQ(summary["variants"][0]["levels_played"], 48);
}

// A player's process builds and frees a whole scene every level and keeps what it frees for
// the next one: it must still stay at about one level's size however many levels it plays.
TEST(Simulate, APlayersProcessStaysSmallOverALongRun) {
  // The sanitizer's shadow memory and its quarantine of freed blocks add to the resident size, so
  // the limit below would not measure the game.
  if (testing_support::kAddressSanitizer) GTEST_SKIP() << "resident memory is not meaningful under AddressSanitizer";
  TempDir dir;
  // One player on one worker puts all 300 levels in a single process, so anything kept from level
  // to level adds up there.
  const auto run = RunQuillop({"simulate", "--players", "1", "--levels", "300", "--workers", "1", "--out",
                               (dir.Path() / "long").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto at = run.out.find("at most ");
  ASSERT_NE(at, std::string::npos) << run.out;
  // "at most " is 8 characters long, so the substring starts at the number. stoi stops at the
  // first character that is not a digit, so "at most 25" followed by a unit gives 25; it throws if
  // no number follows.
  EXPECT_LE(std::stoi(run.out.substr(at + 8)), 40) << run.out;
}

TEST(Simulate, OnATerminalTheProgressIsOneBarRedrawnInPlace) {
  TempDir dir;
  // The arguments are those of an ordinary run; only the pseudo-terminal differs, and that alone
  // must switch the progress from lines to a bar.
  testing_support::PtySession session(QUILLOP_EXE, Simulate(dir.Path() / "out", {}), 24, 120);
  ASSERT_EQ(session.Wait(30), 0) << session.Output();
  const std::string& output = session.Output();
  // The carriage return puts the cursor back at the start of the row, so each bar overwrites the
  // one before.
  EXPECT_NE(output.find("\r["), std::string::npos) << output;
  EXPECT_NE(output.find("] 12/12 players, "), std::string::npos) << output;
  EXPECT_NE(output.find(" levels/s, "), std::string::npos) << output;
  // The plain progress line must be absent, or both forms would be mixed on one screen.
  EXPECT_EQ(output.find("quillop simulate: 12/12"), std::string::npos) << output;
}

// The report's stars and bank are what `quillop play --headless` shows for the same player.
TEST(Simulate, EveryPlayerReplaysAloneWithTheSameStarsAndBank) {
  TempDir dir;
  const auto out = dir.Path() / "out";
  // The later --players 3 replaces the default 12, while --levels 4 stays.
  ASSERT_EQ(RunQuillop(Simulate(out, {"--players", "3", "--skill", "0.6", "--seed", "3"})).exitCode, 0);
  const auto rows = Players(out);
  ASSERT_EQ(rows.size(), 12u);
  const auto summary = Summary(out);
  const std::string replay = summary["variants"][0]["replay"];
  EXPECT_NE(replay.find("--bot skill:0.6 --levels 4 --seed SEED"), std::string::npos) << replay;
  for (int player = 0; player < 3; ++player) {
    // Rows are grouped by player with levels in order, so a player's row for a level is at player
    // * 4 + level: player 2 at level index 3 is row 11, the last of the 12.
    const std::string seed = rows[static_cast<std::size_t>(player) * 4].at("seed");
    // Each replay gets a new data directory. Sharing one would let the level and bank stored by
    // the previous player carry over into the next.
    TempDir data;
    const auto log = data.Path() / "play.jsonl";
    const auto run = RunQuillop({"play", "--headless", "--bot", "skill:0.6", "--levels", "4", "--seed", seed,
                                 "--data-dir", (data.Path() / "d").string(), "--log", log.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = testing_support::ReadLines(log);
    const auto stars = testing_support::Events(lines, "stars");
    const auto claims = testing_support::Events(lines, "claim");
    ASSERT_EQ(stars.size(), 4u);
    ASSERT_EQ(claims.size(), 3u);  // the run stops as the fourth level ends, before its claim
    int bank = 0;
    for (std::size_t level = 0; level < 4; ++level) {
      const auto& row = rows[static_cast<std::size_t>(player) * 4 + level];
      ASSERT_EQ(row.at("seed"), seed);
      EXPECT_EQ(std::stoi(row.at("stars")), stars[level]["stars"].get<int>()) << "player " << player << " level " << level;
      // A claim event carries the bank after the claim, which covers the first three levels. The
      // fourth has none, so its coins are added to the bank of the third: 450 after level three
      // and 150 coins give 600.
      bank = level < 3 ? claims[level]["bank"].get<int>() : bank + stars[level]["coins"].get<int>();
      EXPECT_EQ(std::stoi(row.at("bank")), bank) << "player " << player << " level " << level;
    }
  }
}

TEST(Simulate, CompareShowsAStarThresholdWhereItMatters) {
  TempDir dir;
  // Variant a sets no values and so plays with the default threshold; b differs from it in this
  // one field.
  dir.Write("a.json", R"({"abTest": {"id": "stars", "variant": "a"}})");
  dir.Write("b.json", R"({"abTest": {"id": "stars", "variant": "b"},
                         "values": {"LevelProgressionController.percentageThreeStars": "0.7"}})");
  const auto out = dir.Path() / "out";
  const auto run = RunQuillop(Simulate(out, {"--compare", (dir.Path() / "a.json").string(), (dir.Path() / "b.json").string()}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The same players in both: a lower three-star threshold only ever raises a level's stars,
  // to three, and its coins with it.
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> a, b;
  // Rows are keyed by player and level so that the same moment of both variants can be paired. A
  // repeated key would overwrite its earlier row, which the size checks below would show as fewer
  // than 48.
  for (auto& row : Players(out)) (row["variant"] == "a" ? a : b)[{row["player"], row["level"]}] = row;
  ASSERT_EQ(a.size(), 48u);
  ASSERT_EQ(b.size(), 48u);
  int raised = 0;
  for (const auto& [key, rowA] : a) {
    const auto& rowB = b.at(key);
    const int starsA = std::stoi(rowA.at("stars")), starsB = std::stoi(rowB.at("stars"));
    // Equal seeds are what make the pairs comparable: a difference in stars then comes from the
    // threshold and not from another course of play.
    EXPECT_EQ(rowA.at("seed"), rowB.at("seed"));
    if (starsB != starsA) {
      EXPECT_EQ(starsB, 3);
      EXPECT_GT(std::stoi(rowB.at("coins")), std::stoi(rowA.at("coins")));
      ++raised;
    }
  }
  // Without this the loop would also pass if the override had no effect and no row differed.
  EXPECT_GT(raised, 0);
  const auto summary = Summary(out);
  // One entry for each of the four levels, holding b minus a, so the counts below may not be
  // negative.
  ASSERT_EQ(summary["difference"].size(), 4u);
  double starsDifference = 0;
  for (const auto& level : summary["difference"]) {
    EXPECT_GE(level["stars_3"].get<int>(), 0);
    EXPECT_GE(level["bank_p50"].get<int>(), 0);
    starsDifference += level["mean_stars"].get<double>();
  }
  // A single level may show no change, so only the sum over the levels has to be positive.
  EXPECT_GT(starsDifference, 0);
  EXPECT_TRUE(summary["variants"][1]["replay"].is_null());  // play does not tune the scene
  const std::string page = FileText(out / "report.html");
  EXPECT_NE(page.find("b minus a"), std::string::npos);
}

TEST(Simulate, ShardsMergedEqualTheWholeRun) {
  TempDir dir;
  const auto whole = dir.Path() / "whole";
  ASSERT_EQ(RunQuillop(Simulate(whole, {"--seed", "11"})).exitCode, 0);
  // The layout of this vector matters further down: two words of command, then the shard
  // directories at indexes 2 to 4, then the output flag.
  std::vector<std::string> merge = {"simulate", "merge"};
  // The shards run out of order and with two workers instead of the four of the whole run, so the
  // merged report may depend on neither. The directory takes its name from the first character, so
  // "2/3" writes to shard2.
  for (const char* shard : {"2/3", "0/3", "1/3"}) {
    const auto out = dir.Path() / (std::string("shard") + shard[0]);
    const auto run = RunQuillop(Simulate(out, {"--seed", "11", "--shard", shard, "--workers", "2"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    merge.push_back(out.string());
  }
  const auto merged = dir.Path() / "merged";
  merge.insert(merge.end(), {"--out", merged.string()});
  const auto run = RunQuillop(merge);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* file : kMergedFiles) EXPECT_EQ(FileText(merged / file), FileText(whole / file)) << file;

  // A shard twice, or a shard of another run, is refused.
  EXPECT_EQ(RunQuillop({"simulate", "merge", merge[2], merge[2], "--out", (dir.Path() / "x").string()}).exitCode, 2);
  // The whole run was made without --shard, and giving its report to merge is refused as well.
  EXPECT_EQ(RunQuillop({"simulate", "merge", whole.string(), "--out", (dir.Path() / "y").string()}).exitCode, 2);
  // A shard's table that is not what the lab wrote is named with its row.
  {
    // The stream is a temporary that closes at the end of the statement, so the row is on disk
    // before the merge starts. This must come after the comparison above, because it damages a
    // shard that the good merge reads.
    std::ofstream(std::filesystem::path(merge[2]) / "players.csv", std::ios::app) << "run,1,x,1,1,3,150,150,1,0,JJHJ\n";
  }
  const auto damaged = RunQuillop({"simulate", "merge", merge[2], merge[3], merge[4], "--out", (dir.Path() / "z").string()});
  EXPECT_EQ(damaged.exitCode, 2);
  EXPECT_NE(damaged.err.find("players.csv: row "), std::string::npos) << damaged.err;
}

// One refused command line. The name becomes part of the test's name, so it must be unique and use
// only letters, digits and underscores; says is a piece of text that standard error must contain.
struct BadInput {
  const char* name;
  std::vector<std::string> args;
  const char* says;
};

// gtest finds this by argument lookup and prints the name when a case fails, instead of the raw
// bytes of the struct.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class SimulateRefuses : public testing::TestWithParam<BadInput> {};

TEST_P(SimulateRefuses, WithExitTwoAndOneLine) {
  TempDir dir;
  // The key ends in "Starz", one letter away from the field that the compare test sets, so only a
  // check of names against the known fields can catch it.
  dir.Write("typo.json", R"({"values": {"LevelProgressionController.percentageThreeStarz": "0.7"}})");
  std::vector<std::string> args = {"simulate"};
  for (const std::string& arg : GetParam().args) {
    // The case table is built before the temporary directory exists, so it holds the words TYPO
    // and OUT, which become real paths here.
    args.push_back(arg == "TYPO" ? (dir.Path() / "typo.json").string() : arg == "OUT" ? (dir.Path() / "o").string() : arg);
  }
  const auto run = RunQuillop(args);
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  // The unknown flag is held only to its exit code and text, not to a single line.
  if (std::string(GetParam().name) != "unknown_flag") {
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulateRefuses,
    testing::Values(
        BadInput{"no_players", {"--levels", "2", "--out", "OUT"}, "--players must be at least 1"},
        BadInput{"zero_levels", {"--players", "2", "--levels", "0", "--out", "OUT"}, "--levels must be at least 1"},
        BadInput{"skill_above_one", {"--players", "2", "--levels", "2", "--skill", "1.5", "--out", "OUT"}, "--skill takes a chance from 0 to 1"},
        BadInput{"skill_and_bot", {"--players", "2", "--levels", "2", "--skill", "0.5", "--bot", "right", "--out", "OUT"}, "not both"},
        BadInput{"bad_bot", {"--players", "2", "--levels", "2", "--bot", "RX", "--out", "OUT"}, "--bot takes right"},
        BadInput{"bad_shard", {"--players", "2", "--levels", "2", "--shard", "3/3", "--out", "OUT"}, "--shard takes K/N"},
        BadInput{"unwritable_out", {"--players", "2", "--levels", "2", "--out", "/proc/quillop-report"}, "cannot write there"},
        BadInput{"missing_config", {"--players", "2", "--levels", "2", "--compare", "a.json", "b.json", "--out", "OUT"}, "no such file"},
        BadInput{"unknown_tunable", {"--players", "2", "--levels", "2", "--remote-config", "TYPO", "--out", "OUT"}, "not a tunable field"},
        BadInput{"unknown_flag", {"--players", "2", "--levels", "2", "--speed", "9"}, "--speed"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(Simulate, AWorkerThatDiesIsNamedByPlayerAndSeed) {
  TempDir dir;
  const auto assets = dir.Path() / "assets";
  // The recipe is broken in a copy, so the source assets that other tests load stay whole.
  std::filesystem::copy(QUILLOP_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
  // An opening brace alone is unfinished JSON, so loading this recipe fails.
  dir.Write("assets/recipes/show-01.json", "{");
  // With a single worker the players run one after another, so player 0 is the one that dies and
  // player 1 is not started; that gives exactly one failure in the summary.
  const auto failing = RunQuillop({"simulate", "--players", "2", "--levels", "1", "--seed", "5", "--workers", "1",
                                   "--assets", assets.string(), "--out", (dir.Path() / "a").string()});
  EXPECT_EQ(failing.exitCode, 1);
  EXPECT_NE(failing.err.find("quillop: simulated player 0 (seed "), std::string::npos) << failing.err;
  EXPECT_NE(failing.err.find("show-01.json"), std::string::npos) << failing.err;
  // Without --keep-going the run stops at the first death.
  EXPECT_EQ(Summary(dir.Path() / "a")["failed"].size(), 1u);

  const auto going = RunQuillop({"simulate", "--players", "2", "--levels", "1", "--seed", "5", "--keep-going",
                                 "--assets", assets.string(), "--out", (dir.Path() / "b").string()});
  // With --keep-going, failed players do not change the exit code, even when both of them fail;
  // they show only in the summary, in player order.
  EXPECT_EQ(going.exitCode, 0) << going.err;
  const auto summary = Summary(dir.Path() / "b");
  ASSERT_EQ(summary["failed"].size(), 2u);
  EXPECT_EQ(summary["failed"][1]["player"], 1);
}

// Spawns the child by hand because the signal needs its process id while it is still running.
TEST(Simulate, CtrlCStillWritesTheReportOfThePlayersThatFinished) {
  TempDir dir;
  const auto out = dir.Path() / "out";
  const std::string exe = QUILLOP_EXE;
  std::vector<std::string> args = {exe, "simulate", "--players", "300", "--levels", "3", "--workers", "2", "--out", out.string()};
  // posix_spawn takes a null-terminated array of mutable pointers. They point into the strings of
  // args, which must not be changed or moved until the spawn is done.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // Standard error goes to a file so that the loop below can poll the progress while the child
  // runs.
  posix_spawn_file_actions_addopen(&actions, 2, (dir.Path() / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // Once the first tenth is done, as its progress line says.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The deadline keeps a silent child from blocking the test for ever; the signal is sent in
  // either case.
  while (FileText(dir.Path() / "err").find("players") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  // The child has to catch the signal and exit by itself. Had SIGINT killed it, this would be
  // false and no report could be expected.
  ASSERT_TRUE(WIFEXITED(status));
  // By shell convention this is 128 plus the signal number, and SIGINT is 2.
  EXPECT_EQ(WEXITSTATUS(status), 130);
  const auto summary = Summary(out);
  EXPECT_TRUE(summary["interrupted"].get<bool>());
  const int finished = summary["variants"][0]["players_finished"];
  // The signal follows the first progress line, at a tenth of the 300 players, so at least 30 have
  // finished; fewer than 300 proves that the run was really cut short.
  EXPECT_GE(finished, 30);
  EXPECT_LT(finished, 300);
  // Three rows for each finished player and no more: a player stopped halfway leaves no rows, and
  // the next check shows that it is not listed as failed either.
  EXPECT_EQ(Players(out).size(), static_cast<std::size_t>(finished) * 3);
  EXPECT_TRUE(summary["failed"].empty());
}

}  // namespace
