#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/offscreen_window.h"
#include "support/pty_session.h"
#include "support/run_process.h"

namespace {

using testing_support::PtySession;
using testing_support::RunQuillop;
using testing_support::TempDir;

// The play log's events, one line each as written, without the screenshots.
std::vector<std::string> EventsOf(const std::filesystem::path& file) {
  std::vector<std::string> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (nlohmann::json::parse(line)["event"] != "screenshot") events.push_back(line);
  }
  return events;
}

// One level of the same seeded show, played by the same bot in the three frontends, each at
// 1/60 s a frame: the three logs tell the same show, event for event, the times included.
TEST(FrontendsPlayLog, HeadlessTheWindowAndTheTerminalWriteTheSameEventsInTheSameOrder) {
  testing_support::UseOffscreenWindow();
  TempDir dir;
  auto args = [&](const std::string& frontend) {
    return std::vector<std::string>{"play", "--" + frontend, "--bot", "right", "--levels", "1", "--seed", "7",
                                    "--tts", "null", "--fixed-step",
                                    "--data-dir", (dir.Path() / frontend).string(),
                                    "--log", (dir.Path() / (frontend + ".jsonl")).string()};
  };
  // Muted by the stored setting, nothing waits for a line to be heard: the show keeps its
  // short timing and the test takes a dozen seconds.
  for (const char* frontend : {"headless", "window", "tui"}) {
    ASSERT_EQ(RunQuillop({"prefs", "set", "_MUTED_", "1", "--data-dir", (dir.Path() / frontend).string()}).exitCode, 0);
  }
  std::vector<std::string> window = args("window");
  window.insert(window.end(), {"--screenshot", (dir.Path() / "shot.png").string(), "--at", "1"});

  // The window and the terminal play in real time: side by side, the test takes one show's time.
  PtySession terminal(QUILLOP_EXE, args("tui"));
  testing_support::ProcessResult windowRun;
  std::thread windowThread([&] { windowRun = RunQuillop(window); });
  const int terminalExit = terminal.Wait(60);
  windowThread.join();
  const auto headlessRun = RunQuillop(args("headless"));

  ASSERT_EQ(headlessRun.exitCode, 0) << headlessRun.err;
  ASSERT_EQ(windowRun.exitCode, 0) << windowRun.err;
  ASSERT_EQ(terminalExit, 0) << terminal.Screen().Text();
  const std::vector<std::string> headless = EventsOf(dir.Path() / "headless.jsonl");
  ASSERT_GT(headless.size(), 10u);
  EXPECT_NE(std::find_if(headless.begin(), headless.end(),
                         [](const std::string& e) { return e.find("\"state\":\"WIN\"") != std::string::npos; }),
            headless.end())
      << "the level was played to its win";
  EXPECT_EQ(EventsOf(dir.Path() / "window.jsonl"), headless);
  EXPECT_EQ(EventsOf(dir.Path() / "tui.jsonl"), headless);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shot.png"));
}

// --frames ends a terminal run as it ends a window's.
TEST(FrontendsPlayLog, FramesEndsATerminalRun) {
  TempDir dir;
  PtySession terminal(QUILLOP_EXE, {"play", "--tui", "--frames", "3", "--tts", "null", "--data-dir",
                                    dir.Path().string()});
  EXPECT_EQ(terminal.Wait(20), 0) << terminal.Screen().Text();
  EXPECT_TRUE(terminal.ModesRestored());
}

}  // namespace
