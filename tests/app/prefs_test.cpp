#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "support/run_process.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

class PrefsCommand : public ::testing::Test {
 protected:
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
  ASSERT_EQ(Prefs({"set", "LEVEL", "-2147483648"}).exitCode, 0);
  const auto list = nlohmann::json::parse(Prefs({"list"}).out);
  EXPECT_EQ(list["_MUTED_"]["value"], 1);
  EXPECT_EQ(list["_TEST_VARIANT"]["type"], "text");
  EXPECT_EQ(list["_TEST_VARIANT"]["value"], "b side");
  EXPECT_EQ(list["LEVEL"]["value"], -2147483648LL);
  const auto best = nlohmann::json::parse(Prefs({"get", "BEST"}).out);
  EXPECT_EQ(best["stored"], false);
  EXPECT_EQ(best["value"], 0);

  EXPECT_EQ(Prefs({"reset"}).exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(Prefs({"list"}).out), nlohmann::json::object());
}

TEST_F(PrefsCommand, RefusesUnknownKeysAndValuesThatAreNotWholeNumbers) {
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"set", "LEVEL", "2147483648"},
                                             {"set", "LEVEL", "3x"},
                                             {"set", "LEVEL", ""},
                                             {"set", "level", "3"},
                                             {"get", "NOPE"},
                                             {"juggle"}}) {
    const auto run = Prefs(bad);
    EXPECT_EQ(run.exitCode, 2) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
  }
  EXPECT_EQ(nlohmann::json::parse(Prefs({"list"}).out), nlohmann::json::object()) << "nothing was stored";
}

// Found by fuzzing `prefs set`: a text that is not UTF-8 was stored, and then `get` and
// `list` failed on it, so the keys could no longer be shown at all.
TEST_F(PrefsCommand, ATextThatIsNotUtf8IsStoredAsGivenAndShownWithReplacementCharacters) {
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
  EXPECT_EQ(nlohmann::json::parse(Prefs({"get", "LEVEL"}).out)["value"], 5);

  data.Write("prefs.db", "garbage again");
  const auto play = RunQuillop({"play", "--headless", "--frames", "10", "--data-dir", data.Path().string()});
  EXPECT_EQ(play.exitCode, 0) << play.err;
}

}  // namespace
