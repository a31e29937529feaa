#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/offscreen_window.h"
#include "support/play_log.h"
#include "support/png_reader.h"
#include "support/run_process.h"

namespace {

using testing_support::Events;
using testing_support::Picture;
using testing_support::ReadLines;
using testing_support::ReadPng;
using testing_support::TempDir;

// The runner's player is a blue capsule (#3a6ea5, lit); nothing else in the lower half of the
// runner's picture is that blue: the road is cream, the sky peach, blocks orange, trees green.
bool PlayerBlue(testing_support::Rgb c) { return c.b > 110 && c.b > c.r + 50 && c.b > c.g + 25; }

// The player's silhouette in the part of the picture it runs through, below the HUD.
int PlayerPixels(const Picture& p) {
  int n = 0;
  for (int y = p.height * 2 / 5; y < p.height * 4 / 5; ++y) {
    for (int x = 0; x < p.width; ++x) n += PlayerBlue(p.At(x, y)) ? 1 : 0;
  }
  return n;
}

// Sixty screenshots of the first seconds of a run steered round the blocks: the player is
// drawn whole in each, neither cut by the road nor split by what it passes, so its
// silhouette keeps its size from one shot to the next.
TEST(WindowRunner, ThePlayerIsWholeInEveryFrameOfARun) {
  testing_support::UseOffscreenWindow();
  TempDir data;
  constexpr int kShots = 60;
  // Frames are paced to at most 60 a second, so the last shot comes well before the last frame.
  std::vector<std::string> args = {"play",       "--window",  "--scene", "runner", "--bot",
                                   "runner-avoid", "--seed",  "5",       "--frames", "110",
                                   "--fixed-step", "--tts",   "null",    "--mute", "--data-dir",
                                   (data.Path() / "data").string()};
  for (int i = 0; i < kShots; ++i) {
    args.insert(args.end(), {"--screenshot", (data.Path() / ("shot-" + std::to_string(i) + ".png")).string(), "--at",
                             std::to_string(0.2 + 0.025 * i)});
  }
  const auto run = testing_support::RunQuillop(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int previous = 0;
  for (int i = 0; i < kShots; ++i) {
    const int pixels = PlayerPixels(ReadPng(data.Path() / ("shot-" + std::to_string(i) + ".png")));
    EXPECT_GT(pixels, 2000) << "shot " << i << ": the player is on screen";
    if (i > 0) {
      EXPECT_NEAR(pixels, previous, previous / 10) << "shot " << i << " against the one before";
    }
    previous = pixels;
  }
}

// The road is cream in its two shades whatever the colour theme; the sky, the blocks, the
// player and the windows are not.
bool Road(testing_support::Rgb c) { return c.r > 225 && c.g > 215 && c.b > 195; }

// The share of road in a band across the picture that the road fills below the HUD and the
// windows in every state of a level.
double RoadShare(const Picture& p) {
  int road = 0;
  int all = 0;
  for (int y = p.height / 2; y < p.height * 13 / 20; ++y) {
    for (int x = 0; x < p.width; ++x, ++all) road += Road(p.At(x, y)) ? 1 : 0;
  }
  return static_cast<double>(road) / all;
}

// The states of a play log, with the time each was entered.
std::vector<std::pair<std::string, double>> States(const std::vector<nlohmann::json>& log) {
  std::vector<std::pair<std::string, double>> states;
  for (const auto& line : Events(log, "state")) states.emplace_back(line["state"], line["t"]);
  return states;
}

// A crash, then the retry: a screenshot of every frame from the game over window to the
// next level's start window. The retry builds the level anew, and no frame in between shows
// the sky alone: the road is in every one.
TEST(WindowRunner, EveryFrameAroundARetryShowsTheRoad) {
  testing_support::UseOffscreenWindow();
  TempDir data;
  // Two levels, or the bot would stop at the first crash.
  const std::vector<std::string> play = {"play", "--scene",  "runner", "--bot", "runner-straight", "--levels", "2",
                                         "--seed", "11", "--tts", "null",   "--mute"};
  // The same seed and bot play the same frames headless: that run tells when the retry comes.
  std::vector<std::string> headless = play;
  headless.insert(headless.end(), {"--headless", "--data-dir", (data.Path() / "headless").string(),
                                   "--log", (data.Path() / "headless.jsonl").string()});
  ASSERT_EQ(testing_support::RunQuillop(headless).exitCode, 0);
  const auto planned = States(ReadLines(data.Path() / "headless.jsonl"));
  ASSERT_GE(planned.size(), 4u);
  ASSERT_EQ(planned[2].first, "GAME_OVER");
  ASSERT_EQ(planned[3].first, "READY");
  const double retry = planned[3].second;

  // Half a frame past each frame's end, so each shot is taken in a frame of its own.
  constexpr double kFrame = 1.0 / 60.0;
  const int first = static_cast<int>(std::lround((retry - 0.25) / kFrame));
  const int last = static_cast<int>(std::lround((retry + 0.25) / kFrame));
  std::vector<std::string> window = play;
  window.insert(window.end(), {"--window", "--fixed-step", "--frames", std::to_string(last + 2), "--data-dir",
                               (data.Path() / "window").string(), "--log", (data.Path() / "window.jsonl").string()});
  for (int frame = first; frame <= last; ++frame) {
    window.insert(window.end(), {"--screenshot", (data.Path() / ("frame-" + std::to_string(frame) + ".png")).string(),
                                 "--at", std::to_string((frame + 0.5) * kFrame)});
  }
  const auto run = testing_support::RunQuillop(window);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // The shots are in the window's log between the states they show: the game over window
  // before the retry, the new level's start window after it.
  const auto log = ReadLines(data.Path() / "window.jsonl");
  std::vector<std::string> seen;
  int crashed = 0;
  int retried = 0;
  double previous = 0;
  for (const auto& line : log) {
    if (line["event"] == "state") seen.push_back(line["state"]);
    if (line["event"] != "screenshot") continue;
    if (previous > 0) {
      EXPECT_NEAR(line["real"].get<double>() - previous, kFrame, 1e-6) << line << ": the next frame";
    }
    previous = line["real"];
    const std::string file = line["file"];
    const std::string state = seen.empty() ? "" : seen.back();
    EXPECT_GT(RoadShare(ReadPng(file)), 0.5) << file << ", in " << state << ": the road is on screen";
    if (seen.size() == 3 && state == "GAME_OVER") {
      ++crashed;
    } else if (seen.size() == 4 && state == "READY") {
      ++retried;
    } else {
      ADD_FAILURE() << file << " is taken after " << seen.size() << " states, the last " << state;
    }
  }
  EXPECT_EQ(crashed + retried, last - first + 1) << "a shot of every frame";
  EXPECT_GT(crashed, 0) << "the shots begin before the retry";
  EXPECT_GT(retried, 0) << "and end after it";
}

}  // namespace
