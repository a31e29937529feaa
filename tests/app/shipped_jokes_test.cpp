/*
 * Checks the joke files in the source assets in two ways: as data, and through the program that
 * plays them. The file tests parse each file with the game's own reader and look at the number of
 * records and the lengths of the answers. The rest start the program, once to check the assets and
 * then for runs of fifteen levels, whose logs are searched for an item dealt twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/jokes/joke_file.h"
#include "support/play_log.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Events;
using testing_support::ReadLines;
using testing_support::RunQuillop;
using testing_support::TempDir;

struct ShippedFile {
  const char* name;
  int recordsPerLine;
};

std::vector<Zorvik::Quillop::Joke> Read(const ShippedFile& file) {
  const auto path = std::filesystem::path(QUILLOP_SOURCE_ASSETS) / "Resources" / "Jokes" / file.name;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<Zorvik::Quillop::Joke> records;
  Zorvik::Quillop::ReadJokeFile(text.str(), file.recordsPerLine, path.string(), records);
  return records;
}

class ShippedJokes : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedJokes, HoldEnoughItemsToPlayFor) {
  EXPECT_GE(Read(GetParam()).size(), 240u);
}

// Neither answer may give itself away by its length: the wrong one is a joke of the same size,
// and the right one is the longer of the two in about half the records.
TEST_P(ShippedJokes, TheRightAnswerIsNotToldByItsLength) {
  const auto records = Read(GetParam());
  // With no records the share below would be 0 divided by 0.
  ASSERT_FALSE(records.empty());
  std::size_t rightLonger = 0;
  for (const auto& joke : records) {
    const std::size_t right = joke.Responses.at(0).size();
    const std::size_t wrong = joke.Responses.at(1).size();
    if (right > wrong) ++rightLonger;
    // The shorter answer must be at least six tenths of the longer, worked out in whole numbers:
    // 30 bytes against 50 passes with 300 to 300, 29 against 50 fails with 290.
    EXPECT_GE(std::min(right, wrong) * 10, std::max(right, wrong) * 6) << joke.Ask;
  }
  const double share = static_cast<double>(rightLonger) / static_cast<double>(records.size());
  EXPECT_GE(share, 0.4);
  EXPECT_LE(share, 0.6);
}

// Test names may hold only letters, digits and underscores, so a file name with its dot cannot
// serve. The record count tells the two apart; a third file would need another way to a unique
// name.
INSTANTIATE_TEST_SUITE_P(Files, ShippedJokes,
                         ::testing::Values(ShippedFile{"punchline.txt", 1}, ShippedFile{"heckler.txt", 2}),
                         [](const auto& info) { return std::string(info.param.recordsPerLine == 1 ? "Punchlines" : "Heckles"); });

TEST(ShippedJokesCheck, CheckAssetsHasNothingToSayAboutThem) {
  const auto run = RunQuillop({"check-assets"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("all good"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("Jokes/"), std::string::npos) << run.err;
}

struct Player {
  const char* bot;
  int seed;
};

class FifteenLevels : public ::testing::TestWithParam<Player> {};

// A wrong answer also skips a punchline, so a player who gets many wrong goes through the
// catalogue fastest; within fifteen levels they still meet no item twice.
TEST_P(FifteenLevels, DealNoItemTwice) {
  const Player p = GetParam();
  TempDir data;
  const auto logFile = data.Path() / "play.jsonl";
  const auto run = RunQuillop({"play", "--headless", "--bot", p.bot, "--levels", "15", "--seed", std::to_string(p.seed),
                               "--data-dir", data.Path().string(), "--log", logFile.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto log = ReadLines(logFile);
  EXPECT_EQ(Events(log, "stars").size(), 15u);
  std::map<std::string, int> seen;
  const auto items = Events(log, "item");
  for (const auto& item : items) {
    // The kind is part of the key, so a joke and a heckle with the same words are two items.
    const std::string key = item["kind"].get<std::string>() + ": " + item["ask"].get<std::string>();
    EXPECT_EQ(++seen[key], 1) << key << " again in level " << item["level"];
  }
  // Keeps the test from passing on a run that dealt almost nothing: 90 items are six a level on
  // average.
  EXPECT_GE(items.size(), 90u) << "fifteen levels deal more items than that";
}

INSTANTIATE_TEST_SUITE_P(Bots, FifteenLevels,
                         ::testing::Values(Player{"random", 1}, Player{"random", 2}, Player{"random", 3},
                                           Player{"wrong", 1}),
                         [](const auto& info) {
                           return std::string(info.param.bot) + "_seed" + std::to_string(info.param.seed);
                         });

}  // namespace
