#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdlib.h>
#include <set>
#include <sys/stat.h>

#include "support/png_reader.h"
#include "support/offscreen_window.h"
#include "support/run_process.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

class WindowCli : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseOffscreenWindow();
  }
  std::vector<std::string> Play(std::vector<std::string> extra) {
    std::vector<std::string> args = {"play", "--data-dir", (dir.Path() / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
  TempDir dir;
};

TEST_F(WindowCli, OneFrameOpensTheWindowPresentsAndExits) {
  const auto shot = (dir.Path() / "first.png").string();
  const auto run = RunQuillop(Play({"--window", "--frames", "1", "--screenshot", shot, "--at", "0"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto picture = testing_support::ReadPng(shot);
  EXPECT_EQ(picture.width, 540);
  EXPECT_EQ(picture.height, 960);
  // The world pass drew the lit, fogged stage, not one cleared colour.
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
    colours.insert(std::uint32_t{picture.rgb[i]} << 16 | std::uint32_t{picture.rgb[i + 1]} << 8 | picture.rgb[i + 2]);
  }
  EXPECT_GT(colours.size(), 1000u) << "the stage is not drawn";
  // The step bar's group picture (pictures/venue-1.png) at the top right, not a plain square.
  std::set<std::uint32_t> pictured;
  for (int y = 110; y < 146; ++y) {
    for (int x = 412; x < 448; ++x) {
      const auto p = picture.At(x, y);
      pictured.insert(std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b);
    }
  }
  EXPECT_GT(pictured.size(), 30u) << "the level group's picture is not drawn";
}

// SDL's disk driver writes what the device plays to a file. The first frame does not wait
// for the device, so a one-frame run never opens it; a run that goes on opens it after that
// frame and the bot's first answers are heard.
TEST_F(WindowCli, TheSoundDeviceOpensAfterTheFirstFrameAndTheShowIsHeard) {
  const auto oneFrame = dir.Path() / "one-frame.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", oneFrame.c_str(), 1);
  const auto first = RunQuillop(Play({"--window", "--frames", "1"}));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_FALSE(std::filesystem::exists(oneFrame)) << "the first frame waited for the sound device";

  const auto played = dir.Path() / "played.raw";
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  const auto run = RunQuillop(Play({"--window", "--bot", "right", "--frames", "240", "--fixed-step", "--tts", "null"}));
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("no sound device"), std::string::npos) << run.err;
  std::ifstream in(played, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
  ASSERT_FALSE(samples.empty()) << "the device was never opened";
  const auto loud = std::count_if(samples.begin(), samples.end(), [](std::int16_t s) { return s > 1000 || s < -1000; });
  EXPECT_GT(loud, 1000) << "nothing was heard in " << samples.size() << " samples";
}

// The driver's binaries of the shaders are kept under the cache folder: a later start loads
// them and leaves them as they are (a kept binary is replaced, never rewritten in place), one
// that finds them damaged compiles afresh and keeps new ones, and every start draws the same.
TEST_F(WindowCli, ALaterStartLoadsTheKeptShadersAndADamagedOneIsCompiledAgain) {
  const std::filesystem::path cache = dir.Path() / "cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const std::filesystem::path world = cache / "quillop" / "shaders" / "world.program";
  const auto start = [&](const char* name) {
    const auto shot = dir.Path() / name;
    const auto run = RunQuillop(Play({"--window", "--frames", "1", "--fixed-step", "--seed", "7", "--screenshot", shot.string(), "--at", "0"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return testing_support::ReadPng(shot).rgb;
  };
  const auto first = start("first.png");
  ASSERT_TRUE(std::filesystem::exists(world));
  ASSERT_TRUE(std::filesystem::exists(world.parent_path() / "ui.program"));
  struct stat kept {};
  ::stat(world.c_str(), &kept);

  const auto second = start("second.png");
  struct stat loaded {};
  ::stat(world.c_str(), &loaded);
  EXPECT_EQ(loaded.st_ino, kept.st_ino) << "the second start compiled the world's shaders again";
  EXPECT_EQ(second, first);

  std::ofstream(world, std::ios::binary | std::ios::trunc) << "damaged";
  const auto third = start("third.png");
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(third, first);
  EXPECT_GT(std::filesystem::file_size(world), 100u) << "no good binary replaced the damaged one";
}

TEST_F(WindowCli, FullscreenRunsToo) {
  const auto run = RunQuillop(Play({"--window", "--fullscreen", "--frames", "2"}));
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(WindowCli, ShotsAfterTheRunEndsAreNotTakenAndShotsOnTimeAre) {
  const auto early = dir.Path() / "early.png";
  const auto late = dir.Path() / "late.png";
  const auto run = RunQuillop(Play({"--window", "--frames", "3", "--screenshot", late.string(), "--at", "600",
                                    "--screenshot", early.string(), "--at", "0"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(early)) << "the shots are taken in time order, not in the order given";
  EXPECT_FALSE(std::filesystem::exists(late));
}

// Mesa told to offer nothing past OpenGL ES 2: the window cannot have its ES 3 context.
TEST_F(WindowCli, WithoutAnOpenGlEs3ContextTheWindowSaysSoInOneLineAndTheHeadlessGameStillPlays) {
  setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
  const auto window = RunQuillop(Play({"--window", "--frames", "1"}));
  const auto headless = RunQuillop(Play({"--headless", "--bot", "right", "--levels", "1"}));
  unsetenv("MESA_GLES_VERSION_OVERRIDE");
  EXPECT_EQ(window.exitCode, 1) << window.err;
  EXPECT_NE(window.err.find("OpenGL ES 3"), std::string::npos) << window.err;
  EXPECT_EQ(std::count(window.err.begin(), window.err.end(), '\n'), 1) << window.err;
  EXPECT_EQ(headless.exitCode, 0) << headless.err;
}

struct BadUsage {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

class WindowCliUsage : public WindowCli, public ::testing::WithParamInterface<BadUsage> {};

TEST_P(WindowCliUsage, IsRefusedWithExitTwoAndAMessage) {
  const auto run = RunQuillop(Play(GetParam().args));
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowCliUsage,
    ::testing::Values(BadUsage{"ScreenshotWithoutTime", {"--window", "--screenshot", "a.png"}, "--at"},
                      BadUsage{"MoreTimesThanFiles", {"--window", "--screenshot", "a.png", "--at", "1", "--at", "2"},
                               "2 times"},
                      BadUsage{"NegativeTime", {"--window", "--screenshot", "a.png", "--at", "-1"}, "--at"},
                      BadUsage{"ScreenshotWhenHeadless", {"--headless", "--screenshot", "a.png", "--at", "1"},
                               "need --window"},
                      BadUsage{"FullscreenWhenHeadless", {"--headless", "--fullscreen"}, "need --window"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
