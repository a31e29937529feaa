#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "support/pty_session.h"
#include "support/temp_dir.h"

namespace {

using testing_support::PtySession;
using testing_support::ScreenModel;
using testing_support::TempDir;

constexpr double kPaneTimeout = 20;
// A level of the runner, played to its end.
constexpr double kRunTimeout = 120;
constexpr int kPlayerRow = 21;  // the lane map's last row on a 24-row screen
constexpr int kMapEnd = 23;     // the columns of the map and its frame

// The column of the player's marker on the lane map, or -1.
int PlayerColumn(const ScreenModel& screen) {
  const std::string row = screen.Row(kPlayerRow).substr(0, kMapEnd);
  const auto at = row.find('A');
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

bool MapHolds(const ScreenModel& screen, char glyph, int lastRow) {
  for (int row = 1; row <= lastRow; ++row) {
    if (screen.Row(row).substr(0, kMapEnd).find(glyph) != std::string::npos) return true;
  }
  return false;
}

bool ObstacleAhead(const ScreenModel& screen) { return MapHolds(screen, '#', kPlayerRow - 1); }

// The lane map's rows, frame and all.
std::string MapText(const ScreenModel& screen) {
  std::string map;
  for (int row = 1; row <= kPlayerRow; ++row) map += screen.Row(row).substr(0, kMapEnd) + '\n';
  return map;
}

// Waits for `done` on a screen that keeps moving: unlike WaitFor it does not wait for the
// output to settle, which it never does while the runner runs.
bool Until(PtySession& game, const std::function<bool(const ScreenModel&)>& done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (game.WaitFor(done, 0.2)) return true;
  }
  return false;
}

std::string LastState(const std::filesystem::path& log) {
  std::string state;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_discarded() && event["event"] == "state") state = event["state"];
  }
  return state;
}

TEST(TerminalRunnerPlay, ARunIsStartedSteeredWithTheArrowsAndEndsWithItsWindow) {
  if (!std::filesystem::exists(std::filesystem::path(QUILLOP_SOURCE_ASSETS) / "scenes" / "runner.json")) {
    GTEST_SKIP() << "no runner scene among the assets yet";
  }
  TempDir data;
  const auto log = data.Path() / "play.jsonl";
  PtySession game(QUILLOP_EXE, {"play", "--tui", "--scene", "runner", "--seed", "11", "--data-dir",
                                data.Path().string(), "--log", log.string()});
  ASSERT_TRUE(Until(game, [](const ScreenModel& s) { return s.Contains("[Enter] ") && PlayerColumn(s) >= 0; }, kPaneTimeout))
      << game.Screen().Text();
  EXPECT_EQ(game.Screen().Row(23), "←/→ steer  Enter start/claim/retry  M mute  Esc quit");
  EXPECT_TRUE(game.Screen().Contains("Level 1")) << game.Screen().Text();
  EXPECT_TRUE(game.Screen().Contains("Coins: ")) << game.Screen().Text();
  EXPECT_EQ(game.Screen().Row(1)[0], '|') << "the lane map is framed: " << game.Screen().Text();

  game.Send("\r");
  ASSERT_TRUE(Until(game, [](const ScreenModel& s) { return !s.Contains("[Enter] "); }, kPaneTimeout)) << game.Screen().Text();
  const int start = PlayerColumn(game.Screen());
  ASSERT_GE(start, 0) << game.Screen().Text();
  // The arrows come as a finger's drag would, a few a second; the player follows across lanes.
  const auto steer = [&](const std::string& arrow, const std::function<bool(int)>& moved) {
    for (int key = 0; key < 8; ++key) {
      game.Send(arrow);
      if (Until(game, [&](const ScreenModel& s) { return moved(PlayerColumn(s)); }, 0.1)) return true;
    }
    return Until(game, [&](const ScreenModel& s) { return moved(PlayerColumn(s)); }, 1);
  };
  EXPECT_TRUE(steer("\x1b[C", [&](int col) { return col > start; })) << game.Screen().Text();
  const int right = PlayerColumn(game.Screen());
  EXPECT_TRUE(steer("\x1b[D", [&](int col) { return col >= 0 && col < right; })) << game.Screen().Text();

  EXPECT_TRUE(Until(game, ObstacleAhead, kPaneTimeout)) << "obstacles come into view: " << game.Screen().Text();
  // Left alone, the player runs into an obstacle or through the level: either way a window
  // with a control comes up.
  ASSERT_TRUE(Until(game, [](const ScreenModel& s) { return s.Contains("[Enter] "); }, kRunTimeout))
      << game.Screen().Text();
  const std::string state = LastState(log);
  EXPECT_TRUE(state == "WIN" || state == "GAME_OVER") << state;

  game.Send("\x1b");
  ASSERT_EQ(game.Wait(kPaneTimeout), 0) << game.Screen().Text();
  EXPECT_TRUE(game.ModesRestored());
}

// A bot that never steers runs into the first block in its lane. The game over window comes
// up in the frame of the crash, and the map stands still from then on: what it shows is what
// the crash left, and the block is on the player's row, right against the player.
TEST(TerminalRunnerPlay, ACrashComesWhenTheBlockIsDrawnOnThePlayersRow) {
  TempDir data;
  const auto log = data.Path() / "play.jsonl";
  PtySession game(QUILLOP_EXE, {"play", "--tui", "--scene", "runner", "--bot", "runner-straight", "--levels", "1",
                                "--seed", "11", "--fixed-step", "--tts", "null", "--data-dir", data.Path().string(),
                                "--log", log.string()});
  bool coinsShown = false;
  ASSERT_TRUE(Until(game,
                    [&](const ScreenModel& s) {
                      coinsShown = coinsShown || MapHolds(s, 'o', kPlayerRow);
                      return s.Contains("You crashed!");
                    },
                    kRunTimeout))
      << game.Screen().Text();
  EXPECT_TRUE(coinsShown) << "the coins ahead are drawn on the map";
  EXPECT_EQ(LastState(log), "GAME_OVER") << "the crash is in the play log when its window shows";

  const std::string crash = MapText(game.Screen());
  EXPECT_FALSE(game.WaitFor([&](const ScreenModel& s) { return MapText(s) != crash; }, 0.5))
      << "the map stays as the crash left it:\n" << crash << "then\n" << MapText(game.Screen());
  const int col = PlayerColumn(game.Screen());
  ASSERT_GT(col, 0) << crash;
  // The player's marker and the cells either side of it, where its body is.
  EXPECT_NE(game.Screen().Row(kPlayerRow).substr(col - 1, 3).find('#'), std::string::npos)
      << "the block is on the player's row, not a row ahead:\n" << crash;

  ASSERT_EQ(game.Wait(kPaneTimeout), 0) << game.Screen().Text();
  EXPECT_TRUE(game.ModesRestored());
}

}  // namespace
