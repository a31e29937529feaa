/*
 * Plays haptic patterns with the device's switch on and off and checks the record left behind.
 * Each call must appear, in order, both as a JSON line in a file under the data folder and in the
 * in-memory log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/haptics/haptics_library.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Parses each line on its own; a line that is not complete JSON throws and fails the test, and a
// file that can't be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(HapticsLibraryTest, EveryCallIsOneLineAndTheSwitchDecidesWhatIsFelt) {
  testing_support::TempDir data;
  HapticsLibrary device(data.Path());
  EXPECT_TRUE(device.HapticsActive()) << "the device's switch starts on";
  device.Play(HapticPattern::HEAVY_IMPACT);
  device.SetHapticsActive(false);
  device.Play(HapticPattern::SUCCESS);
  device.SetHapticsActive(true);
  device.Play(HapticPattern::FAILURE);

  const std::vector<nlohmann::json> expected = {
      {{"call", "Play"}, {"pattern", "HEAVY_IMPACT"}, {"felt", true}},
      {{"call", "SetHapticsActive"}, {"active", false}},
      {{"call", "Play"}, {"pattern", "SUCCESS"}, {"felt", false}},
      {{"call", "SetHapticsActive"}, {"active", true}},
      {{"call", "Play"}, {"pattern", "FAILURE"}, {"felt", true}},
  };
  EXPECT_EQ(Lines(data.Path() / "analytics" / "haptics.jsonl"), expected);
  ASSERT_EQ(device.Log().Records().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(nlohmann::json(device.Log().Records()[i]), expected[i]);
  // Three patterns were played, but the one played while switched off counts as not felt.
  EXPECT_EQ(device.FeltCount(), 2);
}

}  // namespace
}  // namespace platform
