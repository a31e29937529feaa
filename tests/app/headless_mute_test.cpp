#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

// The stored data after one headless level played by the bot, with or without --mute.
std::string StoredAfterALevel(bool mute) {
  TempDir data;
  std::vector<std::string> args{"play", "--headless", "--bot", "right", "--levels", "1", "--seed", "7",
                                "--data-dir", data.Path().string()};
  if (mute) args.push_back("--mute");
  const auto run = RunQuillop(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return RunQuillop({"prefs", "list", "--data-dir", data.Path().string()}).out;
}

TEST(HeadlessMute, MuteSilencesTheRunAndStoresNothing) {
  const std::string muted = StoredAfterALevel(true);
  EXPECT_EQ(muted, StoredAfterALevel(false));
  EXPECT_EQ(muted.find("_MUTED_"), std::string::npos) << muted;
}

}  // namespace
}  // namespace platform
