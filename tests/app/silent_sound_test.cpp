#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/file_text.h"
#include "support/offscreen_window.h"
#include "support/play_log.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FileText;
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

// The stage's "laugh" sound without its clip: every right answer asks for it, the show goes
// on to its end and pays, and the debug log tells it once in the whole run.
TEST(SilentSound, ASoundWithoutAClipPlaysNothingSaysSoOnceAndTheLevelsGoOn) {
  TempDir assets;
  TempDir data;
  std::filesystem::copy(QUILLOP_SOURCE_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
  std::string stage = FileText(assets.Path() / "scenes/stage.json");
  const std::string clip = ",\n        \"clip\": \"sounds/laugh\"";
  const auto at = stage.find(clip);
  ASSERT_NE(at, std::string::npos);
  stage.erase(at, clip.size());
  assets.Write("scenes/stage.json", stage);

  const auto log = data.Path() / "play.jsonl";
  const auto run = RunQuillop({"play", "--headless", "--bot", "right", "--levels", "2", "--seed", "3", "--assets",
                               assets.Path().string(), "--data-dir", data.Path().string(), "--log", log.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = testing_support::ReadLines(log);
  EXPECT_EQ(testing_support::Events(lines, "stars").size(), 2u) << "both levels were played to their end";
  EXPECT_EQ(testing_support::Events(lines, "claim").size(), 1u) << "the first was paid before the second";
  const std::string debug = FileText(data.Path() / "debug.log");
  const std::string told = "sound \"laugh\" has no clip; it plays nothing";
  const auto first = debug.find(told);
  EXPECT_NE(first, std::string::npos) << debug;
  EXPECT_EQ(debug.find(told, first + 1), std::string::npos) << debug;
}

}  // namespace
