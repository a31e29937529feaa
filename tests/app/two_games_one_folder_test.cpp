// Two copies of the game playing at once on one data folder, as a player with two windows
// open would: neither may lose the other's coins or levels.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include <nlohmann/json.hpp>

#include "support/play_log.h"
#include "support/run_process.h"

namespace {

using testing_support::Events;
using testing_support::ReadLines;
using testing_support::RunQuillop;
using testing_support::TempDir;

struct Tally {
  long long claimed = 0;
  int won = 0;
  int lastBank = 0;
};

// The coins a play log claimed and the levels it won; the bank it saw must never go down.
Tally TallyOf(const std::filesystem::path& log) {
  Tally tally;
  const auto lines = ReadLines(log);
  for (const auto& claim : Events(lines, "claim")) {
    tally.claimed += claim.at("reward").get<long long>();
    const int bank = claim.at("bank").get<int>();
    EXPECT_GE(bank, tally.lastBank) << "the bank went down in " << log;
    tally.lastBank = bank;
  }
  for (const auto& state : Events(lines, "state")) tally.won += state.at("state") == "WIN";
  return tally;
}

int StoredValue(const TempDir& data, const std::string& key) {
  const auto get = RunQuillop({"prefs", "get", key, "--data-dir", data.Path().string()});
  EXPECT_EQ(get.exitCode, 0) << get.err;
  return nlohmann::json::parse(get.out).at("value").get<int>();
}

TEST(TwoGamesOneFolder, TheBankHoldsEveryClaimAndTheLevelEveryWin) {
  constexpr int kTrials = 2;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // In memory where the system allows: the games' writes then meet more often, and the
    // locking between them is the same as on a disk.
    const TempDir data(testing_support::MemoryBackedTempBase());
    const auto play = [&data](const char* name, const char* seed) {
      return RunQuillop({"play", "--headless", "--bot", "random", "--levels", "30", "--seed", seed, "--log",
                         (data.Path() / name).string(), "--data-dir", data.Path().string()});
    };
    auto first = std::async(std::launch::async, play, "first.jsonl", "3");
    auto second = std::async(std::launch::async, play, "second.jsonl", "4");
    const auto firstRun = first.get();
    const auto secondRun = second.get();
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.err;
    ASSERT_EQ(secondRun.exitCode, 0) << secondRun.err;

    const Tally a = TallyOf(data.Path() / "first.jsonl");
    const Tally b = TallyOf(data.Path() / "second.jsonl");
    ASSERT_GT(a.claimed, 0);
    ASSERT_GT(b.claimed, 0);
    EXPECT_EQ(StoredValue(data, "_CURRENCY_"), a.claimed + b.claimed);
    EXPECT_EQ(StoredValue(data, "LEVEL"), 1 + a.won + b.won);
  }
}

}  // namespace
