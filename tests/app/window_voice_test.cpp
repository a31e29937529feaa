#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/offscreen_window.h"
#include "support/play_log.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Events;
using testing_support::ReadLines;
using testing_support::RunQuillop;
using testing_support::TempDir;

// What SDL's disk driver writes for our mixer: 16-bit stereo at the mixer's default rate.
constexpr int kDeviceRate = 44100;

// The shipped assets with a set-up that takes far longer to say than the bot takes to
// answer, a one-word answer, and a one-second pause after it: the set-up and the answer
// together run past the moment a delay counted from the pick would deal the next item.
fs::path AssetsWithALongSetUp(const fs::path& dir) {
  const fs::path assets = dir / "assets";
  fs::copy(QUILLOP_SOURCE_ASSETS, assets, fs::copy_options::recursive);
  std::string jokes = "setup\tpunchline\twrong";
  for (int i = 0; i < 8; ++i) jokes += "\nHere is a set-up that takes a while.\tYes.\tNo.";
  std::ofstream(assets / "Resources/Jokes/punchline.txt", std::ios::binary) << jokes;
  nlohmann::json stage = nlohmann::json::parse(std::ifstream(assets / "scenes/stage.json"));
  for (auto& object : stage["objects"]) {
    if (object["name"] == "Director") object["components"][0]["fields"]["nextJokeDelay"] = 1.0;
  }
  std::ofstream(assets / "scenes/stage.json") << stage.dump(1);
  return assets;
}

// Mean absolute level of both channels over [from, to) seconds of the recording.
double Loudness(const std::vector<std::int16_t>& samples, double from, double to) {
  const auto begin = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, from) * kDeviceRate) * 2);
  const auto end = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, to) * kDeviceRate) * 2);
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += std::abs(static_cast<int>(samples[i]));
  return end > begin ? sum / static_cast<double>(end - begin) : 0;
}

// A show spoken by Flite in the window, heard through SDL's disk driver: the next item is
// dealt only after the answer before it has been said, so the voice never falls behind.
TEST(WindowVoice, EveryLineHasEndedBeforeTheNextItemsLineStarts) {
  testing_support::UseOffscreenWindow();
  TempDir dir;
  const fs::path assets = AssetsWithALongSetUp(dir.Path());
  const fs::path sound = dir.Path() / "played.raw";
  const fs::path logFile = dir.Path() / "play.jsonl";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", sound.c_str(), 1);
  // On the real clock, so that game time keeps pace with the sound device on a busy machine.
  const auto run = RunQuillop({"play", "--window", "--bot", "right", "--tts", "flite", "--frames", "380", "--assets", assets.string(), "--data-dir", (dir.Path() / "data").string(),
                               "--log", logFile.string()});
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const auto log = ReadLines(logFile);
  const auto items = Events(log, "item");
  ASSERT_GE(items.size(), 2u) << "the second item was never dealt";
  // In the log: between each pick and the next item, the answer was heard, a second before.
  double heardAt = -1;
  double pickedAt = -1;
  for (const auto& line : log) {
    if (line["event"] == "pick") pickedAt = line["t"].get<double>(), heardAt = -1;
    if (line["event"] == "heard") heardAt = line["t"].get<double>();
    if (line["event"] == "item" && pickedAt >= 0) {
      ASSERT_GE(heardAt, pickedAt) << "an item was dealt before the answer was heard: " << line;
      EXPECT_NEAR(line["t"].get<double>() - heardAt, 1.0, 0.1) << line;
    }
  }

  // In the sound: the set-up is heard from its deal, and the lines before the second item
  // are silent by the time it is dealt. The file starts when the device opened, after the
  // first frame; game time runs with the real clock here.
  std::ifstream in(sound, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t s = 0; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
  const double first = items[0]["t"].get<double>();
  const double second = items[1]["t"].get<double>();
  const double spoken = Loudness(samples, first + 0.2, first + 1.2);
  const double before = Loudness(samples, second - 0.6, second - 0.15);
  const double after = Loudness(samples, second + 0.2, second + 1.2);
  EXPECT_GT(spoken, 1000) << "the first set-up is not heard";
  EXPECT_GT(after, 1000) << "the second set-up is not heard";
  EXPECT_LT(before, spoken / 20) << "a line was still sounding when the next item was dealt";
}

}  // namespace
