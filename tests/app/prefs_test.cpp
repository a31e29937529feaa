/*
 * Runs the prefs subcommand against a data folder that belongs to the test, one process per call,
 * so a value read back has been through the store on disk. What set writes in one run, get and
 * list show as JSON in a later one. After the refusals, list must give an empty object, which
 * proves that nothing was stored on the way. The last two tests put plain text in place of the
 * database: commands that write set it aside and go on, while those that only read report it and
 * leave it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "support/run_process.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

// googletest makes a new fixture for each test, so each one starts with a data folder of its own.
class PrefsCommand : public ::testing::Test {
 protected:
  // Prefs({"get", "BEST"}) runs `prefs get BEST --data-dir <folder>`. The folder is added here so
  // that no call can forget it and act on other stored data. The vector is taken by value because
  // it is edited.
  testing_support::ProcessResult Prefs(std::vector<std::string> args) {
    args.insert(args.begin(), "prefs");
    args.push_back("--data-dir");
    args.push_back(data.Path().string());
    return RunQuillop(args);
  }
  TempDir data;
};

TEST_F(PrefsCommand, SetGetListAndResetThroughTheStore) {
  ASSERT_EQ(Prefs({"set", "_MUTED_", "1"}).exitCode, 0);
  ASSERT_EQ(Prefs({"set", "_TEST_VARIANT", "b side"}).exitCode, 0);
  // This and the next value are the two ends of the signed 32-bit range; both must come back
  // unchanged.
  ASSERT_EQ(Prefs({"set", "LEVEL", "2147483647"}).exitCode, 0);
  ASSERT_EQ(Prefs({"set", "_CURRENCY_", "-2147483648"}).exitCode, 0);
  const auto list = nlohmann::json::parse(Prefs({"list"}).out);
  EXPECT_EQ(list["_MUTED_"]["value"], 1);
  EXPECT_EQ(list["_TEST_VARIANT"]["type"], "text");
  EXPECT_EQ(list["_TEST_VARIANT"]["value"], "b side");
  EXPECT_EQ(list["LEVEL"]["value"], 2147483647LL);
  EXPECT_EQ(list["_CURRENCY_"]["value"], -2147483648LL);
  // BEST was not set. get still answers with 0, and "stored" tells this default from a 0 that was
  // written.
  const auto best = nlohmann::json::parse(Prefs({"get", "BEST"}).out);
  EXPECT_EQ(best["stored"], false);
  EXPECT_EQ(best["value"], 0);

  EXPECT_EQ(Prefs({"reset"}).exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(Prefs({"list"}).out), nlohmann::json::object());
}

TEST_F(PrefsCommand, RefusesUnknownKeysAndValuesThatAreNotWholeNumbers) {
  // 2147483648 is one past the largest 32-bit int, "3x" has a valid start but a bad end, and
  // "level" shows that keys are case-sensitive. An unknown key is refused for reading as well.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"set", "LEVEL", "2147483648"},
                                             {"set", "LEVEL", "3x"},
                                             {"set", "LEVEL", ""},
                                             {"set", "level", "3"},
                                             {"get", "NOPE"},
                                             {"juggle"}}) {
    const auto run = Prefs(bad);
    // The {"juggle"} row has one word, so its second must not be read.
    EXPECT_EQ(run.exitCode, 2) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
  }
  EXPECT_EQ(nlohmann::json::parse(Prefs({"list"}).out), nlohmann::json::object()) << "nothing was stored";
}

// Values the game cannot use: `prefs set LEVEL -3` once made the game play "Level -3".
TEST_F(PrefsCommand, RefusesValuesTheGameCannotUseInOneLine) {
  struct Case {
    const char* key;
    const char* value;
    const char* says;
  };
  const Case refused[] = {
      {"LEVEL", "-3", "LEVEL takes a whole number from 1 to 2147483647"},
      {"LEVEL", "0", "LEVEL takes a whole number from 1"},
      {"_Multiplier_", "0", "_Multiplier_ takes a whole number from 1"},
      {"_MUTED_", "2", "_MUTED_ takes 0 or 1"},
      {"_HAPTICS_", "-1", "_HAPTICS_ takes 0 or 1"},
      {"TUTURIAL", "5", "TUTURIAL takes 0 or 1"},
      {"REVIEW_SHOW", "7", "REVIEW_SHOW takes 0 or 1"},
  };
  for (const Case& c : refused) {
    const auto run = Prefs({"set", c.key, c.value});
    EXPECT_EQ(run.exitCode, 2) << c.key << " " << c.value;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // Checked before the loop below, which does store values.
  EXPECT_EQ(nlohmann::json::parse(Prefs({"list"}).out), nlohmann::json::object()) << "nothing was stored";
  // Accepted values at or near the limits: 1 is the lowest LEVEL, and _JOKE_ takes -1, so a minus
  // sign alone is no reason to refuse. says is not used here.
  for (const Case& c : {Case{"LEVEL", "1", ""}, Case{"_Multiplier_", "3", ""}, Case{"_MUTED_", "0", ""},
                        Case{"_HAPTICS_", "1", ""}, Case{"_JOKE_", "-1", ""}}) {
    EXPECT_EQ(Prefs({"set", c.key, c.value}).exitCode, 0) << c.key << " " << c.value;
  }
}

// Found by fuzzing `prefs set`: a text that is not UTF-8 was stored, and then `get` and
// `list` failed on it, so the keys could no longer be shown at all.
TEST_F(PrefsCommand, ATextThatIsNotUtf8IsStoredAsGivenAndShownWithReplacementCharacters) {
  // In UTF-8 the byte C6 opens a two-byte sequence and needs a byte from 80 to BF after it.
  // Neither C6 has one, so each is replaced separately and "t" is followed by two U+FFFD.
  ASSERT_EQ(Prefs({"set", "_TEST_ID", "t\xc6\xc6"}).exitCode, 0);
  const auto get = Prefs({"get", "_TEST_ID"});
  ASSERT_EQ(get.exitCode, 0) << get.err;
  EXPECT_EQ(nlohmann::json::parse(get.out)["value"], "t\uFFFD\uFFFD");
  const auto list = Prefs({"list"});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  EXPECT_EQ(nlohmann::json::parse(list.out)["_TEST_ID"]["value"], "t\uFFFD\uFFFD");
}

TEST_F(PrefsCommand, AStoreFileThatIsNotADatabaseIsKeptAsideAndTheCommandGoesOn) {
  data.Write("prefs.db", "these bytes are not a database");
  const auto run = Prefs({"set", "LEVEL", "5"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("prefs.db"), std::string::npos) << run.err;
  // Only the start of the new name is fixed, so the folder is searched for it. The content is
  // compared too, since the old bytes must survive the move.
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.db.corrupt-")) {
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      kept = text == "these bytes are not a database";
    }
  }
  EXPECT_TRUE(kept) << "the bad file is kept under a new name";
  // The very command that met the bad file must have stored its value in a new store.
  EXPECT_EQ(nlohmann::json::parse(Prefs({"get", "LEVEL"}).out)["value"], 5);

  // A second bad store in the same folder, where one is already set aside; this time the game
  // itself has to get past it.
  data.Write("prefs.db", "garbage again");
  const auto play = RunQuillop({"play", "--headless", "--frames", "10", "--data-dir", data.Path().string()});
  EXPECT_EQ(play.exitCode, 0) << play.err;
}

// list and get only show: a damaged store is reported and stays where it is, for the
// game or `prefs reset` to set aside.
TEST_F(PrefsCommand, ListAndGetReportADamagedStoreAndLeaveIt) {
  // Adds 1 for each file that was set aside, as the bool from starts_with counts as 0 or 1.
  const auto keptAside = [this] {
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
      kept += entry.path().filename().string().starts_with("prefs.db.corrupt-");
    }
    return kept;
  };
  data.Write("prefs.db", "these bytes are not a database");
  for (const std::vector<std::string>& look : {std::vector<std::string>{"list"}, {"get", "LEVEL"}}) {
    const auto run = Prefs(look);
    EXPECT_EQ(run.exitCode, 1) << look[0];
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("prefs.db' is damaged"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << look[0];
    // Checked inside the loop, so that get meets the same damaged file that list left in place.
    EXPECT_EQ(keptAside(), 0) << look[0] << " moved the file";
  }
  const auto reset = Prefs({"reset"});
  EXPECT_EQ(reset.exitCode, 0) << reset.err;
  // Exactly one: reset keeps the damaged file under a new name instead of deleting it, and list
  // then works again.
  EXPECT_EQ(keptAside(), 1);
  EXPECT_EQ(Prefs({"list"}).exitCode, 0);
}

}  // namespace
