// The record files under analytics/ are appended to by every run: rotated by size, so a
// year of play stays bounded, and what is kept is the newest, in order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/sdk_record_log.h"
#include "support/temp_dir.h"

namespace {

using platform::RecordFileLimits;
using platform::SdkRecordLog;

std::vector<int> Numbers(const std::filesystem::path& file) {
  std::vector<int> numbers;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) numbers.push_back(nlohmann::json::parse(line).at("n").get<int>());
  return numbers;
}

class RecordFileRotation : public ::testing::Test {
 protected:
  std::filesystem::path File(const std::string& suffix = "") const {
    return dir.Path() / "analytics" / ("haptics.jsonl" + suffix);
  }
  // Records numbered from first on, one line of some 40 bytes each.
  static void WriteRecords(SdkRecordLog& log, int first, int count) {
    for (int n = first; n < first + count; ++n) log.Write({{"call", "Play"}, {"n", n}, {"pad", "xxxxxxxxxxxxxxx"}});
  }

  testing_support::TempDir dir;
};

TEST_F(RecordFileRotation, FilesStayUnderTheLimitAndKeepTheNewestRecordsInOrder) {
  const RecordFileLimits limits{1000, 2};
  {
    SdkRecordLog log(File(), limits);
    WriteRecords(log, 0, 100);
  }
  {
    SdkRecordLog nextRun(File(), limits);  // a later run appends, and rotates as it goes
    WriteRecords(nextRun, 100, 100);
  }
  EXPECT_FALSE(std::filesystem::exists(File(".3")));
  std::vector<int> kept;
  for (const char* suffix : {".2", ".1", ""}) {
    ASSERT_TRUE(std::filesystem::exists(File(suffix))) << suffix;
    EXPECT_LE(std::filesystem::file_size(File(suffix)), limits.maxBytes) << suffix;
    for (int n : Numbers(File(suffix))) kept.push_back(n);
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back(), 199) << "the newest record is in the file itself";
  for (std::size_t i = 1; i < kept.size(); ++i) ASSERT_EQ(kept[i], kept[i - 1] + 1) << "nothing lost between files";
  EXPECT_GT(kept.size(), 40u) << "the kept files are used, not emptied";
}

// A file already past the limit (a year of play before files were rotated) moves aside at
// the first record; with no files to keep it is just started again.
TEST_F(RecordFileRotation, AFileAlreadyPastTheLimitRotatesAtTheNextRecord) {
  dir.Write("analytics/haptics.jsonl", std::string(5000, 'x') + "\n");
  {
    SdkRecordLog log(File(), {1000, 1});
    WriteRecords(log, 0, 1);
  }
  EXPECT_EQ(Numbers(File()), std::vector<int>{0});
  EXPECT_EQ(std::filesystem::file_size(File(".1")), 5001u);
  {
    SdkRecordLog log(File(), {10, 0});
    WriteRecords(log, 1, 2);
  }
  EXPECT_EQ(Numbers(File()), std::vector<int>{2}) << "a record larger than the limit has a file to itself";
}

}  // namespace
