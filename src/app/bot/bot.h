#pragma once

#include <string>
#include <vector>

#include "platform/random/random.h"

#include <optional>

#include "app/bot/runner_steering.h"
#include "app/controls/scene_controls.h"

namespace platform {
class Button;
class Engine;
class Scene;
}  // namespace platform

namespace quillop::app {

// A player that acts only through the UI: it presses the visible window's control (start,
// claim), and the answer buttons, through the same hit test as a pointer, after a short
// pause to "read" what appeared. Its answers follow a strategy: always right, always wrong,
// random, or a pattern of R and W, cycled. In a runner it steers by dragging instead
// (runner-straight never steers, runner-avoid steers around obstacles).
class Bot {
 public:
  // "right", "wrong", "random", a pattern such as "RRWW", "runner-straight" or
  // "runner-avoid"; an exception for anything else.
  Bot(const std::string& strategy, std::uint64_t seed);

  // Looks at the scene after a frame and presses at most one control. A runner's strategy on
  // a show's scene is bad usage (UsageError), found on the first look at it.
  void Tick(platform::Engine& engine);
  // Levels that ended (WIN or GAME_OVER) since the bot started watching.
  int LevelsEnded() const { return levelsEnded_; }

  // Seconds the bot waits after a control appears before it presses it.
  static constexpr double kThinkSeconds = 0.5;

 private:
  void RefuseAShowForARunnerBot(const platform::Scene& scene) const;
  platform::Button* ChooseAnswer();
  bool NextAnswerIsRight();
  bool Press(platform::Engine& engine, platform::Button& button);

  std::string strategy_;
  SceneControls controls_;
  std::optional<RunnerSteering> runner_;
  std::string pattern_;  // empty for random
  platform::Random random_;
  std::size_t answers_ = 0;
  int lastState_ = -1;
  int levelsEnded_ = 0;
  const platform::Button* waitingFor_ = nullptr;
  double seenAt_ = 0;
};

}  // namespace quillop::app
