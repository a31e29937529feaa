// The record files under <data-dir>/analytics/ after a long life of play: the game rotates
// them by size, so they never outgrow what the player's phone can spare.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/run_process.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

TEST(AnalyticsFilesRotation, AFileGrownPastItsLimitIsRotatedAndTheOldestIsDropped) {
  TempDir data;
  // A year of earlier play in every record file, and old rotated files up to the last kept.
  const std::string year = std::string(600 * 1024, 'x') + "\n";
  const char* files[] = {"game-analytics.jsonl", "haptics.jsonl", "publisher.jsonl", "social.jsonl"};
  for (const char* file : files) {
    const std::string name = std::string("analytics/") + file;
    data.Write(name, year);
    for (const char* old : {".1", ".2", ".3"}) data.Write(name + old, old);
  }

  const auto run = RunQuillop({"play", "--headless", "--bot", "right", "--levels", "1", "--seed", "5", "--data-dir",
                               data.Path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  for (const char* file : files) {
    SCOPED_TRACE(file);
    const auto path = data.Path() / "analytics" / file;
    EXPECT_EQ(std::filesystem::file_size(path.string() + ".1"), year.size()) << "last year's file is kept whole";
    std::ifstream moved(path.string() + ".3");
    std::string oldest;
    std::getline(moved, oldest);
    EXPECT_EQ(oldest, ".2") << "each older file moved up one";
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".4")) << "the oldest is dropped";
    std::ifstream current(path);
    int records = 0;
    for (std::string line; std::getline(current, line); ++records) {
      EXPECT_TRUE(nlohmann::json::accept(line)) << line.substr(0, 80);
    }
    EXPECT_GT(records, 0) << "this run's records start the file again";
  }
}

}  // namespace
