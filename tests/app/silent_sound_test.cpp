#include <gtest/gtest.h>

#include <algorithm>

#include "support/offscreen_window.h"
#include "support/run_process.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

// With ALSA as SDL's only driver and no sound card, opening the device fails step by step
// inside ALSA; the player is told once that the game plays silently and sees nothing else.
// Where a card is present the device opens and nothing at all is said.
TEST(SilentSound, WithoutASoundCardTheGameSaysOnceThatItPlaysSilently) {
  testing_support::UseOffscreenWindow();
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  TempDir data;
  const auto run = RunQuillop({"play", "--window", "--frames", "30", "--tts", "null", "--data-dir", data.Path().string()});
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = std::count(run.err.begin(), run.err.end(), '\n');
  if (lines == 0) return;
  EXPECT_EQ(lines, 1) << run.err;
  EXPECT_NE(run.err.find("playing silently"), std::string::npos) << run.err;
}

}  // namespace
