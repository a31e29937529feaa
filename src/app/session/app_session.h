#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/session/screenshot_schedule.h"

namespace platform {
class Engine;
}

namespace quillop::app {

class Frontend;

struct SessionOptions {
  std::string scene = "stage";
  // A bot strategy (see Bot); none leaves the controls to the player.
  std::optional<std::string> bot;
  // With a bot: end once this many levels have ended and the last end screen was on show
  // for kEndScreenSeconds.
  int levels = 1;
  // End after this many frames; 0 sets no limit.
  int frames = 0;
  std::uint64_t seed = 0;
  // Each frame advances the clock by exactly kFixedStep, however long it took, so the same
  // seed and bot play the same frames in every frontend on any machine.
  bool fixedStep = false;
  std::vector<Screenshot> screenshots;
  // The play log's file, or "-" for standard output; empty writes none.
  std::string log;
  // With a bot: called each time a level ends, with the number ended so far.
  std::function<void(int levelsEnded)> onLevelEnded;
  // Called once the first frame is on show and more will follow: for what the first frame
  // need not wait for.
  std::function<void()> afterFirstFrame;
};

// Why a session ended.
enum class SessionEnd {
  RUNNING,  // not ended yet
  QUIT,     // the player (or the host) quit
  DONE,     // --frames or --levels reached
};

// One run of the game, whatever the frontend: it loads the scene, runs the bot, counts the
// levels and frames, lingers on the last end screen, takes the screenshots, writes the play
// log and unloads the scene. Step plays one frame and never sleeps or blocks, so a desktop
// loop and a browser's frame callback drive it alike.
class AppSession {
 public:
  static constexpr double kFixedStep = 1.0 / 60.0;
  // After the bot's last level ends, its end screen stays this long (real seconds), so the
  // result is seen.
  static constexpr double kEndScreenSeconds = 2.0;
  // A bot's level that has not ended after this many frames is stuck (ten minutes at 60 a
  // second).
  static constexpr long long kFramesPerLevel = 60 * 60 * 10;

  // Checks the bot's strategy and opens the play log.
  AppSession(platform::Engine& engine, SessionOptions options);
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;
  // Unloads the scene when the session did not end.
  ~AppSession();

  // Loads the scene, once: the first Step does if no one did before. A frontend may load it
  // while it gets ready (a window while its GL context opens), on another thread, as long
  // as nothing else touches the engine until the load returns. Throws as Step does when the
  // scene does not load.
  void LoadScene();
  // Plays one frame shown by `frontend` (the first loads the scene); false once the session
  // has ended and unloaded its scene. Throws when the scene does not load, or when a bot's
  // levels do not end in the frames a level may take.
  bool Step(Frontend& frontend);

  SessionEnd End() const { return end_; }
  long long Frames() const { return frames_; }
  int LevelsEnded() const { return bot_ ? bot_->LevelsEnded() : 0; }

 private:
  void Finish(SessionEnd end);
  void TakeScreenshots(Frontend& frontend, double now);
  bool Stuck() const;

  platform::Engine& engine_;
  SessionOptions options_;
  std::optional<Bot> bot_;
  ScreenshotSchedule screenshots_;
  std::optional<double> levelsDoneAt_;
  bool loaded_ = false;
  long long frames_ = 0;
  SessionEnd end_ = SessionEnd::RUNNING;
};

// The desktop frontends' loop: steps the session and paces the frontend until it ends.
SessionEnd RunSession(AppSession& session, Frontend& frontend);

}  // namespace quillop::app
