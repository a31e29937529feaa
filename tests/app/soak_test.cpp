// A long headless run keeps its memory flat: whatever a level leaves behind (records,
// logs, caches, pools) must be bounded, or ten thousand levels exhaust a machine.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/sanitizers.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

struct Sample {
  int levels = 0;
  long rssKiB = 0;
};

// Reads the header and then one sample per line. The header check is an EXPECT because gtest's
// ASSERT macros need a function that returns void.
std::vector<Sample> ReadSamples(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "levels,rss_kib");
  std::vector<Sample> samples;
  while (std::getline(in, line)) {
    const auto comma = line.find(',');
    // "500,20480" splits at index 3 into 500 levels and 20480 KiB.
    samples.push_back({std::stoi(line.substr(0, comma)), std::stol(line.substr(comma + 1))});
  }
  return samples;
}

TEST(Soak, ResidentMemoryStaysFlatAfterTheFirstFiveHundredLevels) {
  if (testing_support::kAddressSanitizer) GTEST_SKIP() << "resident memory is not meaningful under AddressSanitizer";
  const TempDir data(testing_support::MemoryBackedTempBase());
  const auto samples = data.Path() / "memory.csv";
  const auto run = RunQuillop({"play", "--headless", "--bot", "random", "--levels", "1500", "--seed", "3",
                               "--data-dir", data.Path().string(), "--memory-samples", samples.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find('\r'), std::string::npos) << "no progress bar when standard error is not a terminal";

  const std::vector<Sample> read = ReadSamples(samples);
  // A sample every 500 levels gives three: 500, 1000 and 1500.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read.front().levels, 500);
  EXPECT_EQ(read.back().levels, 1500);
  // Growth counts from level 500, so start-up and caches filled by then are left out. The
  // difference is signed, so memory that shrinks passes too; the limit is 1 MiB over a thousand
  // levels.
  EXPECT_LT(read.back().rssKiB - read.front().rssKiB, 1024)
      << "grew from " << read.front().rssKiB << " KiB at 500 levels to " << read.back().rssKiB << " KiB at 1500";
}

}  // namespace
