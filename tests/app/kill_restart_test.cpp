#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/run_process.h"
#include "support/sanitizers.h"

namespace {

using testing_support::TempDir;

// Starts the game headless on `data`, appending its play log to `logFile`, and kills it with
// SIGKILL after `delay`.
void PlayAndKill(const std::filesystem::path& data, const std::filesystem::path& logFile,
                 std::chrono::microseconds delay, int seed) {
  const std::string exe = QUILLOP_EXE;
  const std::string log = logFile.string();
  const std::string dir = data.string();
  const std::string seedText = std::to_string(seed);
  std::vector<const char*> argv = {exe.c_str(), "play", "--headless", "--bot", "random", "--levels", "100000",
                                   "--seed", seedText.c_str(), "--data-dir", dir.c_str(), "--log", log.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, const_cast<char* const*>(argv.data()), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

std::vector<nlohmann::json> Read(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // A kill can cut the last line short; everything before it is whole.
    try {
      lines.push_back(nlohmann::json::parse(line));
    } catch (const nlohmann::json::parse_error&) {
    }
  }
  return lines;
}

TEST(KillAndRestart, TheBankAndTheLevelSurviveTwoHundredKillsWithNothingLostOrSkipped) {
  TempDir data;
  std::mt19937 random(20261223);
  // Under AddressSanitizer the game starts and plays several times slower: kills this early
  // would never see a level won. The range is wide enough that a loaded machine still gets
  // past its start-up in many runs.
  const int slower = testing_support::kAddressSanitizer ? 10 : 1;
  std::uniform_int_distribution<int> delayMs(5 * slower, 120 * slower);
  long long credited = 0;  // rewards the logs say were credited, over every run so far
  int expectedLevel = 1;   // the level the next run must play first
  int levelsWon = 0;
  for (int run = 0; run < 200; ++run) {
    const auto logFile = data.Path() / ("run-" + std::to_string(run) + ".jsonl");
    PlayAndKill(data.Path(), logFile, std::chrono::milliseconds(delayMs(random)), run);
    const auto log = Read(logFile);
    for (const auto& line : log) {
      if (line["event"] == "state" && line["state"] == "READY") {
        ASSERT_EQ(line["level"].get<int>(), expectedLevel) << "run " << run << ": a level was skipped or replayed wrongly";
      }
      if (line["event"] == "state" && line["state"] == "WIN") {
        ++levelsWon;
        expectedLevel = line["level"].get<int>() + 1;
      }
      if (line["event"] == "claim") credited += line["reward"].get<long long>();
    }
    const auto prefs = nlohmann::json::parse(
        testing_support::RunQuillop({"prefs", "list", "--data-dir", data.Path().string()}).out);
    const int storedLevel = prefs.contains("LEVEL") ? prefs["LEVEL"]["value"].get<int>() : 1;
    const long long bank = prefs.contains("_CURRENCY_") ? prefs["_CURRENCY_"]["value"].get<long long>() : 0;
    // A kill may land between a write and its log line. The WIN line comes just before the
    // level is stored (the level is then played again), a claim line just after the credit:
    // the store may be one step either way of the log, never more, and it is the truth.
    if (storedLevel != expectedLevel) {
      ASSERT_EQ(std::abs(storedLevel - expectedLevel), 1) << "run " << run << ": stored level " << storedLevel;
      expectedLevel = storedLevel;
    }
    if (bank != credited) {
      const long long ahead = bank - credited;
      ASSERT_TRUE(ahead == 50 || ahead == 100 || ahead == 150) << "run " << run << ": bank " << bank << ", logged " << credited;
      credited = bank;
    }
  }
  EXPECT_GT(levelsWon, 20) << "the runs got far enough to mean something";
}

}  // namespace
