#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/play_log.h"
#include "support/run_process.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

using testing_support::Events;
using testing_support::ReadLines;

std::vector<std::string> States(const std::vector<nlohmann::json>& log) {
  std::vector<std::string> states;
  for (const auto& line : Events(log, "state")) states.push_back(line["state"]);
  return states;
}

// Runs of the runner scene from a fresh data folder, steered by a bot through the pointer.
class RunnerRun : public ::testing::Test {
 protected:
  std::vector<nlohmann::json> Play(const std::string& bot, int levels, const std::string& seed = "11") {
    const auto logFile = data.Path() / "play.jsonl";
    const auto run = RunQuillop({"play", "--headless", "--scene", "runner", "--bot", bot, "--levels",
                                 std::to_string(levels), "--seed", seed, "--data-dir", data.Path().string(), "--log",
                                 logFile.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadLines(logFile);
  }
  std::vector<nlohmann::json> Analytics(const std::string& sdk) const {
    return ReadLines(data.Path() / "analytics" / (sdk + ".jsonl"));
  }
  nlohmann::json Prefs() const {
    return nlohmann::json::parse(RunQuillop({"prefs", "list", "--data-dir", data.Path().string()}).out);
  }
  TempDir data;
};

TEST_F(RunnerRun, RunningStraightHitsAnObstacleAndFailsTheLevel) {
  const auto log = Play("runner-straight", 1);
  EXPECT_EQ(States(log), (std::vector<std::string>{"READY", "PLAYING", "GAME_OVER"}));

  std::vector<std::string> progressions;
  for (const auto& a : Analytics("game-analytics")) {
    if (a["call"] == "NewProgressionEvent") {
      progressions.push_back(a["status"]);
      EXPECT_EQ(a["progression02"], "00001");
    }
  }
  EXPECT_EQ(progressions, (std::vector<std::string>{"Start", "Fail"}));
  const auto publisher = Analytics("publisher");
  ASSERT_FALSE(publisher.empty());
  EXPECT_EQ(publisher.back()["call"], "FailStage");
  EXPECT_EQ(publisher.back()["stage"], 1);
  const auto level = nlohmann::json::parse(RunQuillop({"prefs", "get", "LEVEL", "--data-dir", data.Path().string()}).out);
  EXPECT_EQ(level["value"], 1) << "a failed level is played again";
  const auto haptics = Analytics("haptics");
  ASSERT_FALSE(haptics.empty());
  EXPECT_EQ(haptics.back()["pattern"], "FAILURE") << "the crash is felt";
}

TEST_F(RunnerRun, TheRetryButtonReloadsTheSameLevel) {
  const auto log = Play("runner-straight", 2);
  EXPECT_EQ(States(log), (std::vector<std::string>{"READY", "PLAYING", "GAME_OVER", "READY", "PLAYING", "GAME_OVER"}));
  for (const auto& state : Events(log, "state")) EXPECT_EQ(state["level"], 1);
}

// Steering around the obstacles reaches the gates; the last one wins. The claim of the win
// window is pressed before the next level starts, so a second level shows it.
TEST_F(RunnerRun, AvoidingTheObstaclesWinsAtTheLastGateAndTheClaimPaysCoinsTimesTheMultiplier) {
  const auto log = Play("runner-avoid", 2);
  const auto states = States(log);
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 3),
            (std::vector<std::string>{"READY", "PLAYING", "WIN"}));

  const auto prefs = Prefs();
  // The first level's recipe ends in two gates: the second, the last, stores 2 and wins.
  EXPECT_EQ(prefs["_Multiplier_"]["value"], 2);
  const auto claims = Events(log, "claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["level"], 1);
  const int reward = claims[0]["reward"];
  // Coins are worth 10 each and the start ground's three are always picked up.
  EXPECT_GE(reward, 3 * 10 * 2);
  EXPECT_EQ(reward % (10 * 2), 0) << "whole coins times the multiplier";
  EXPECT_EQ(claims[0]["bank"], reward);
  EXPECT_EQ(prefs["_CURRENCY_"]["value"], reward);
  EXPECT_EQ(prefs["LEVEL"]["value"].get<int>(), states.back() == "WIN" ? 3 : 2);

  std::vector<std::string> progressions;
  for (const auto& a : Analytics("game-analytics")) {
    if (a["call"] == "NewProgressionEvent") progressions.push_back(a["status"]);
  }
  ASSERT_GE(progressions.size(), 2u);
  EXPECT_EQ(progressions[1], "Complete");
}

TEST_F(RunnerRun, TheAvoidingBotWinsTheFirstLevelWhateverItsLayout) {
  // The seed draws the random slices and end grounds of the level.
  for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    TempDir fresh;
    const auto logFile = fresh.Path() / "play.jsonl";
    const auto run = RunQuillop({"play", "--headless", "--scene", "runner", "--bot", "runner-avoid", "--levels", "1",
                                 "--seed", seed, "--data-dir", fresh.Path().string(), "--log", logFile.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(States(ReadLines(logFile)).back(), "WIN") << "seed " << seed;
  }
}

}  // namespace
