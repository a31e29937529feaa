#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/offscreen_window.h"
#include "support/png_reader.h"
#include "support/run_process.h"

namespace {

using testing_support::Picture;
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

}  // namespace
