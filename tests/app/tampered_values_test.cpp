// Stored values that someone edited by hand, or that a long life pushed to the limits, must
// not crash the game or make it misbehave: every key of the table, at the extremes, and
// then two levels played through the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data/stored_keys.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "support/file_text.h"
#include "support/play_log.h"
#include "support/raw_store.h"
#include "support/run_process.h"

namespace {

using testing_support::FileText;
using testing_support::RunQuillop;
using testing_support::TempDir;

struct Tampered {
  std::string key;
  platform::StoredType type;
  int intValue = 0;
  std::string textValue;
  std::string label;
};
void PrintTo(const Tampered& t, std::ostream* os) { *os << t.label; }

std::vector<Tampered> EveryKeyAtItsExtremes() {
  std::vector<Tampered> cases;
  for (const Zorvik::StoredKey& k : Zorvik::kStoredKeys) {
    const std::string key(k.key);
    if (k.type == platform::StoredType::Int) {
      for (const auto& [value, name] : {std::pair{INT_MIN, "Min"}, std::pair{INT_MAX, "Max"}, std::pair{-2, "MinusTwo"}}) {
        cases.push_back({key, k.type, value, {}, key + "_" + name});
      }
    } else {
      cases.push_back({key, k.type, 0, std::string(1 << 20, 'x'), key + "_OneMegabyte"});
      cases.push_back({key, k.type, 0, "\xff\xfe not UTF-8 \xc3", key + "_NotUtf8"});
    }
  }
  return cases;
}

class TamperedStoredValue : public ::testing::TestWithParam<Tampered> {
 protected:
  void Store(const Tampered& t) {
    platform::SqliteStore store(data.Path());
    if (t.type == platform::StoredType::Int) {
      store.SetInt(t.key, t.intValue);
    } else {
      store.SetString(t.key, t.textValue);
    }
  }

  // Two won levels, claims included, so that every counter is read and moved at least once.
  testing_support::ProcessResult PlayTwoLevels() {
    return RunQuillop({"play", "--headless", "--bot", "right", "--levels", "2", "--seed", "7", "--log",
                       (data.Path() / "play.jsonl").string(), "--data-dir", data.Path().string()});
  }

  int StoredInt(const std::string& key) { return platform::SqliteStore(data.Path()).GetInt(key, 0); }

  TempDir data;
};

TEST_P(TamperedStoredValue, TheGameStartsAndPlaysOnWithoutAFault) {
  Store(GetParam());
  const auto run = PlayTwoLevels();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;

  int levelsScored = 0;
  std::istringstream log(FileText(data.Path() / "play.jsonl"));
  for (std::string line; std::getline(log, line);) {
    levelsScored += nlohmann::json::parse(line).at("event") == "stars";
  }
  EXPECT_EQ(levelsScored, 2) << "both levels were played to their stars";

  const auto list = RunQuillop({"prefs", "list", "--data-dir", data.Path().string()});
  EXPECT_EQ(list.exitCode, 0) << list.err;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, TamperedStoredValue, ::testing::ValuesIn(EveryKeyAtItsExtremes()),
                         [](const auto& info) { return info.param.label; });

// Counters at the top of the range stay there instead of wrapping to a negative value.
TEST_F(TamperedStoredValue, CountersAtTheirLimitStayThere) {
  Store({"LEVEL", platform::StoredType::Int, INT_MAX, {}, {}});
  Store({"_CURRENCY_", platform::StoredType::Int, INT_MAX, {}, {}});
  Store({"_Multiplier_", platform::StoredType::Int, INT_MAX, {}, {}});
  const auto run = PlayTwoLevels();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(StoredInt("LEVEL"), INT_MAX);
  EXPECT_EQ(StoredInt("_CURRENCY_"), INT_MAX);
}

// Values of the wrong type are damage that costs only their key. A second LEVEL under a
// blob name once pinned the level at 99 for ever; a LEVEL stored as text restarted the
// game at level 1 without a word.
TEST_F(TamperedStoredValue, AValueOfTheWrongTypeCostsOnlyItsKeyAndIsSaidOnce) {
  struct Case {
    const char* name;
    const char* sql;
    int levelPlayed;
  };
  const Case cases[] = {
      {"LEVEL twice, once under a blob name", "INSERT INTO entries VALUES (CAST('LEVEL' AS BLOB), 0, 99, NULL)", 4},
      {"LEVEL as the text '11'", "INSERT OR REPLACE INTO entries VALUES ('LEVEL', 1, NULL, '11')", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(data.Path());
    Store({"LEVEL", platform::StoredType::Int, 4, {}, {}});
    Store({"_CURRENCY_", platform::StoredType::Int, 500, {}, {}});
    testing_support::ExecuteOnStoreFile(data.Path() / "prefs.db", c.sql);

    const auto look = RunQuillop({"prefs", "list", "--data-dir", data.Path().string()});
    EXPECT_EQ(look.exitCode, 1) << "prefs list reports the damage: " << look.err;

    const auto run = PlayTwoLevels();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("warning: store file"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("LEVEL"), std::string::npos) << run.err;
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
      kept += entry.path().filename().string().starts_with("prefs.db.corrupt-");
    }
    EXPECT_EQ(kept, 1) << "a copy of the file is kept aside";

    const auto log = testing_support::ReadLines(data.Path() / "play.jsonl");
    const auto stars = testing_support::Events(log, "stars");
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0].at("level"), c.levelPlayed);
    EXPECT_EQ(StoredInt("LEVEL"), c.levelPlayed + 2) << "the won levels count";
    EXPECT_GT(StoredInt("_CURRENCY_"), 500) << "the bank is kept and grows";
    const auto again = RunQuillop({"prefs", "list", "--data-dir", data.Path().string()});
    EXPECT_EQ(again.exitCode, 0) << again.err;
  }
}

}  // namespace
