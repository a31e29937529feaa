/*
 * Plays whole shows by starting the program headless with a bot, then checks the traces a run
 * leaves in its data folder: the play log, the preferences and the analytics files. ShowRun owns
 * that folder, so runs within one test share stored state and no test sees another's. Preferences
 * are read by starting the program again on the same folder, which shows what was really stored
 * once the show had ended. The later tests play twelve levels in a row and a show with Flite's
 * voices.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "support/play_log.h"
#include "support/run_process.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

using testing_support::Events;
using testing_support::ReadLines;

// One level from a fresh data folder, played by a bot through the UI.
class ShowRun : public ::testing::Test {
 protected:
  // A bad exit is recorded without stopping the test, so the log is still read. A second call in
  // one test would go on from the level and cursors the first one stored.
  std::vector<nlohmann::json> Play(const std::string& bot, const std::vector<std::string>& extra = {}) {
    const auto logFile = data.Path() / "play.jsonl";
    std::vector<std::string> args = {"play", "--headless", "--bot", bot, "--levels", "1", "--seed", "11",
                                     "--data-dir", data.Path().string(), "--log", logFile.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto run = RunQuillop(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadLines(logFile);
  }
  nlohmann::json Prefs() {
    return nlohmann::json::parse(RunQuillop({"prefs", "list", "--data-dir", data.Path().string()}).out);
  }
  // A key that was not stored gives a null here, and reading it as an int throws, which fails the
  // test.
  int Stored(const std::string& key) { return Prefs()[key]["value"].get<int>(); }
  TempDir data;
};

struct Outcome {
  const char* bot;
  int stars;
  int coins;
};

class ShowOutcomes : public ShowRun, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ShowOutcomes, TheBotsAnswersDecideTheStarsAndCoins) {
  const Outcome o = GetParam();
  const auto log = Play(o.bot);
  const auto stars = Events(log, "stars");
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0]["stars"], o.stars);
  EXPECT_EQ(stars[0]["coins"], o.coins);
  EXPECT_EQ(Events(log, "item").size(), 4u) << "the first level's recipe has four items";
  EXPECT_EQ(Events(log, "state").back()["state"], "WIN");
  // The run starts at level 1, so a win stores 2 as the level to play next.
  EXPECT_EQ(Stored("LEVEL"), 2);
}

// One letter for each of the four items: R answers right and W wrong. A star is worth 50 coins in
// these cases, and even four wrong answers leave one star.
INSTANTIATE_TEST_SUITE_P(Bots, ShowOutcomes,
                         ::testing::Values(Outcome{"RRRR", 3, 150}, Outcome{"WWWW", 1, 50}, Outcome{"RRWW", 2, 100}),
                         [](const auto& info) { return std::string(info.param.bot); });

TEST_F(ShowRun, ThePlayLogTellsTheWholeShowAndTheStoreFollowsIt) {
  const auto log = Play("RWRW");
  std::vector<std::string> states;
  for (const auto& s : Events(log, "state")) states.push_back(s["state"]);
  EXPECT_EQ(states, (std::vector<std::string>{"READY", "PLAYING", "WIN"}));

  // Cursors as the items imply: each joke dealt moves the punchline cursor, and so does each
  // wrong answer (a punchline skipped); heckles move their own.
  const auto items = Events(log, "item");
  const auto picks = Events(log, "pick");
  // Items and picks are matched by position below, so unequal counts must stop the test here.
  ASSERT_EQ(items.size(), picks.size());
  int jokes = 0, heckles = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    (items[i]["kind"] == "HECKLE" ? heckles : jokes) += 1;
    // With three jokes and one heckle dealt, the two wrong answers of RWRW would bring the
    // punchline count to 3 + 2 = 5.
    if (!picks[i]["right"].get<bool>()) ++jokes;
    const auto& buttons = items[i]["buttons"];
    EXPECT_EQ(buttons.size(), 2u);
    EXPECT_NE(buttons[0], buttons[1]);
    EXPECT_EQ(items[i]["responses"].size(), 2u);
  }
  EXPECT_EQ(picks[0]["right"], true);
  EXPECT_EQ(picks[1]["right"], false);
  // The stored cursor is one less than the number of moves: five leave 4, and a single heckle
  // leaves 0.
  EXPECT_EQ(Stored("_JOKE_"), jokes - 1);
  EXPECT_EQ(Stored("_HECKLER_CURSOR_"), heckles - 1);

  // Every dealt line and every picked answer is spoken: the comedian in the female voice,
  // each heckle by its heckler in theirs.
  const auto spoken = Events(log, "speak");
  // Two entries an item, the dealt line first: item 0 has entries 0 and 1, item 1 has 2 and 3.
  ASSERT_EQ(spoken.size(), 2 * items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& line = spoken[2 * i];
    const auto& answer = spoken[2 * i + 1];
    EXPECT_EQ(line["text"], items[i]["ask"]);
    EXPECT_EQ(answer["text"], items[i]["responses"][picks[i]["response"].get<int>()]);
    EXPECT_EQ(answer["voice"], "slt");
    if (items[i]["kind"] == "HECKLE") {
      EXPECT_NE(line["who"], "Director");
    } else {
      EXPECT_EQ(line["voice"], "slt");
    }
  }

  // What left the game: the start and complete progressions and the social event.
  const auto analytics = ReadLines(data.Path() / "analytics" / "game-analytics.jsonl");
  std::vector<std::string> statuses;
  for (const auto& a : analytics) {
    if (a["call"] == "NewProgressionEvent") {
      statuses.push_back(a["status"]);
      EXPECT_EQ(a["progression02"], "00001");
    }
  }
  EXPECT_EQ(statuses, (std::vector<std::string>{"Start", "Complete"}));
  const auto social = ReadLines(data.Path() / "analytics" / "social.jsonl");
  ASSERT_FALSE(social.empty());
  EXPECT_EQ(social.back()["logEvent"], "fb_mobile_level_achieved");
  EXPECT_EQ(social.back()["parameters"]["level"], 1);
}

// The mute is stored by a separate process before the show starts, so the show has to read it from
// the data folder. The three stars show that muting leaves the score alone.
TEST_F(ShowRun, WithTheStoredMuteNoLineIsSpoken) {
  ASSERT_EQ(RunQuillop({"prefs", "set", "_MUTED_", "1", "--data-dir", data.Path().string()}).exitCode, 0);
  const auto log = Play("right");
  EXPECT_TRUE(Events(log, "speak").empty());
  EXPECT_EQ(Events(log, "stars")[0]["stars"], 3);
}

// The second run gets its own folder, because the level and cursors the first one stored would
// change what is dealt. The logs are compared whole, so logging a value that differs between runs,
// such as a clock time or a path, would break this.
TEST_F(ShowRun, TheSameSeedAndBotPlayTheSameShow) {
  const auto first = Play("random");
  TempDir other;
  data.Write("unused", "");
  const auto logFile = other.Path() / "play.jsonl";
  ASSERT_EQ(RunQuillop({"play", "--headless", "--bot", "random", "--levels", "1", "--seed", "11", "--data-dir",
                        other.Path().string(), "--log", logFile.string()})
                .exitCode,
            0);
  EXPECT_EQ(first, ReadLines(logFile));
}

TEST_F(ShowRun, ABadBotStrategyIsBadUsage) {
  const auto run = RunQuillop({"play", "--headless", "--bot", "RXW", "--data-dir", data.Path().string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--bot"), std::string::npos) << run.err;
}

}  // namespace

namespace {

TEST(LevelLoop, TwelveLevelsInARowAdvanceTheLevelAndBankEveryClaim) {
  testing_support::TempDir data;
  const auto logFile = data.Path() / "play.jsonl";
  const auto run = testing_support::RunQuillop({"play", "--headless", "--levels", "12", "--bot", "random", "--seed", "7",
                                                "--data-dir", data.Path().string(), "--log", logFile.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The unnamed namespaces of one file are the same namespace, so the using-declarations above
  // reach here.
  const auto log = ReadLines(logFile);
  long long claimed = 0;
  std::vector<int> levels;
  // Adds up the claims in the log rather than assuming one for each win, because the bank is
  // checked against what was claimed.
  for (const auto& line : Events(log, "claim")) claimed += line["reward"].get<long long>();
  for (const auto& line : Events(log, "state")) {
    if (line["state"] == "WIN") levels.push_back(line["level"].get<int>());
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "no level skipped";
  const auto prefs = nlohmann::json::parse(
      testing_support::RunQuillop({"prefs", "list", "--data-dir", data.Path().string()}).out);
  EXPECT_EQ(prefs["LEVEL"]["value"], 13);
  EXPECT_EQ(prefs["_CURRENCY_"]["value"].get<long long>(), claimed);

  // The publisher heard one override and start per level and one complete per won level.
  std::map<std::string, int> calls;
  std::vector<int> overrides;
  for (const auto& record : ReadLines(data.Path() / "analytics" / "publisher.jsonl")) {
    ++calls[record["call"].get<std::string>()];
    if (record["call"] == "OverrideLevel") overrides.push_back(record["level"].get<int>());
  }
  EXPECT_EQ(calls["OverrideLevel"], 12);
  EXPECT_EQ(calls["StartStage"], 12);
  EXPECT_EQ(calls["CompleteStage"], 12);
  EXPECT_EQ(overrides, levels);
}

}  // namespace

namespace {

TEST(FliteSpeech, AShowSpokenByFliteRunsToItsWin) {
  testing_support::TempDir data;
  const auto logFile = data.Path() / "play.jsonl";
  const auto run = testing_support::RunQuillop({"play", "--headless", "--tts", "flite", "--bot", "right", "--data-dir",
                                                data.Path().string(), "--log", logFile.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto log = ReadLines(logFile);
  EXPECT_EQ(Events(log, "stars")[0]["stars"], 3);
  const std::set<std::string> flite = {"slt", "kal", "awb", "rms"};
  // Without this flag a show with no heckler would pass the loop without testing another voice.
  bool heckled = false;
  for (const auto& line : Events(log, "speak")) {
    EXPECT_TRUE(flite.contains(line["voice"].get<std::string>())) << line;
    if (line["who"] == "Director") {
      EXPECT_EQ(line["voice"], "slt") << "the comedian speaks with Flite's female voice";
    } else {
      heckled = true;
    }
  }
  EXPECT_TRUE(heckled) << "the heckler spoke in a voice of their own gender";
}

}  // namespace
