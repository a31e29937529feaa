/*
 * Checks the record kept of calls to the analytics and social SDKs: a call becomes one JSON
 * object, held in memory and appended as a line to a file in the data folder. The tests make calls
 * through an Engine on temporary folders and compare the lines on disk with what they expect, in
 * the first test also with the dumped Records(). The second test runs engines one after another on
 * the same folder, then one without a data folder.
 */
#include "platform/sdk/sdk_layers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "support/temp_dir.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"

namespace {

using namespace platform;

// A last line without a newline is returned like the others, which the cut record below relies on.
// A file that cannot be opened gives an empty list, so the comparison fails rather than the read.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ordered_json keeps members in the order they were added and dump() without arguments writes no
// line breaks, so each result can be compared as text with a line of the file.
std::vector<std::string> Dumped(const std::vector<nlohmann::ordered_json>& records) {
  std::vector<std::string> lines;
  for (const auto& record : records) lines.push_back(record.dump());
  return lines;
}

// The folders are members and the engines are locals of the test bodies, so the files can still be
// read after an engine is gone.
class SdkRecordsTest : public ::testing::Test {
 protected:
  // With an empty dataDir the engine has no data folder and the records stay in memory only.
  static EngineOptions Options(const std::filesystem::path& root, const std::filesystem::path& dataDir) {
    EngineOptions options = RecordingEngineOptions();
    options.assetRoot = root;
    options.dataDir = dataDir;
    return options;
  }
  std::filesystem::path GaFile() const { return data.Path() / "analytics" / "game-analytics.jsonl"; }
  std::filesystem::path SocialFile() const { return data.Path() / "analytics" / "social.jsonl"; }

  testing_support::TempDir assets;
  testing_support::TempDir data;
};

TEST_F(SdkRecordsTest, EachCallIsOneLineOnDiskAsSoonAsItIsMadeAndTheSameInMemory) {
  Engine engine(Options(assets.Path(), data.Path()));
  GameAnalyticsSdk& ga = engine.Sdks().GameAnalytics();
  SocialSdk& social = engine.Sdks().Social();

  ga.Initialize();
  ga.NewProgressionEvent(ProgressionStatus::Complete, "0.1.0", "00003", 12);
  ga.NewProgressionEvent(ProgressionStatus::Fail, "0.1.0", "00004");
  ga.NewDesignEvent("coins", 7.0f);
  social.Init({});
  // Init completes during a frame, not within the call. Without this frame ActivateApp would throw
  // std::logic_error.
  engine.Frame(1.0 / 60.0);
  social.ActivateApp();
  AppEventParameters parameters;
  parameters.Add("level", 3);
  // Widened to double, 12.9f would print as 12.899999618530273; the record must show the short
  // 12.9. Likewise 3.0f stays 3.0, distinct from the integer 3.
  parameters.Add("score", 12.9f);
  parameters.Add("whole", 3.0f);
  social.LogAppEvent("achieved", 1.0f, parameters);
  // The missing sum leaves valueToSum out of the record, while empty parameters still appear as
  // {}. The Fail event above has no score member in the same way.
  social.LogAppEvent("bare", std::nullopt, {});

  // Read while the engine runs: every line is already flushed.
  const std::vector<std::string> gaLines{
      R"({"call":"Initialize"})",
      R"({"call":"NewProgressionEvent","status":"Complete","progression01":"0.1.0","progression02":"00003","score":12})",
      R"({"call":"NewProgressionEvent","status":"Fail","progression01":"0.1.0","progression02":"00004"})",
      R"({"call":"NewDesignEvent","eventId":"coins","value":7.0})",
  };
  const std::vector<std::string> socialLines{
      R"({"call":"Init"})",
      R"({"call":"ActivateApp"})",
      R"({"call":"LogAppEvent","logEvent":"achieved","valueToSum":1.0,"parameters":{"level":3,"score":12.9,"whole":3.0}})",
      R"({"call":"LogAppEvent","logEvent":"bare","parameters":{}})",
  };
  EXPECT_EQ(Lines(GaFile()), gaLines);
  EXPECT_EQ(Lines(SocialFile()), socialLines);
  EXPECT_EQ(Dumped(ga.Records()), gaLines);
  EXPECT_EQ(Dumped(social.Records()), socialLines);
}

TEST_F(SdkRecordsTest, RunsAppendToTheFilesAndWithoutADataFolderNothingIsWritten) {
  {
    Engine first(Options(assets.Path(), data.Path()));
    first.Sdks().GameAnalytics().Initialize();
  }
  // A run killed in the middle of a record leaves a cut line behind.
  std::ofstream(GaFile(), std::ios::app) << R"({"call":"NewDes)";
  {
    // The new run has to begin on a fresh line. Appended directly, its record would join the cut
    // one and the file would hold two lines instead of three.
    Engine second(Options(assets.Path(), data.Path()));
    second.Sdks().GameAnalytics().Initialize();
  }
  const auto lines = Lines(GaFile());
  // An ASSERT, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 3u) << "the first run's record, the cut one, the second run's";
  EXPECT_EQ(lines[0], lines[2]);
  EXPECT_EQ(lines[1], R"({"call":"NewDes)");
  testing_support::TempDir empty;
  const auto before = std::filesystem::current_path();
  // From inside an empty folder, a file written to a relative path would land here and be noticed
  // by the is_empty check.
  std::filesystem::current_path(empty.Path());
  {
    Engine memoryOnly(Options(assets.Path(), {}));
    memoryOnly.Sdks().GameAnalytics().Initialize();
    EXPECT_EQ(memoryOnly.Sdks().GameAnalytics().Records().size(), 1u);
  }
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(empty.Path()));
}

}  // namespace
