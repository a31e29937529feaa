#include "app/terminal/terminal_frontend.h"

#include <chrono>
#include <memory>
#include <thread>

#include "app/bot/bot.h"
#include "app/controls/scene_controls.h"
#include "app/controls/shortcuts.h"
#include "app/terminal/arrow_drag.h"
#include "app/terminal/runner_lane_map.h"
#include "app/terminal/runner_text_view.h"
#include "app/terminal/scene_text_view.h"
#include "platform/app/engine.h"
#include "platform/backends/terminal/curses_terminal.h"

namespace quillop::app {

namespace {

using Seconds = std::chrono::duration<double>;
constexpr Seconds kFrame{1.0 / 30.0};
// After the bot's last level ends, the screen stays up this long so the result can be read.
constexpr double kLingerSeconds = 1.5;

// The keys and the view of one run; false from HandleKey ends it.
class TerminalLoop {
 public:
  TerminalLoop(platform::Engine& engine, platform::CursesTerminal& terminal) : engine_(engine), terminal_(terminal) {}

  bool HandleKeys() {
    for (int key = terminal_.ReadKey(); key != platform::kNoKey; key = terminal_.ReadKey()) {
      const double now = engine_.GetClock().RealtimeSinceStartup();
      if (key == platform::kKeyLeft || key == platform::kKeyRight) {
        drag_.Arrow(engine_.Pointer(), engine_.GetScreen(), key == platform::kKeyLeft ? -1 : 1, now);
      } else if (const auto shortcut = ShortcutForKey(key)) {
        if (!ApplyShortcut(engine_, controls_, *shortcut)) return false;
      }
    }
    return true;
  }

  void AfterFrame() {
    drag_.Tick(engine_.Pointer(), engine_.GetClock().RealtimeSinceStartup());
    const platform::Scene* scene = engine_.Scenes().ActiveScene();
    const bool muted = engine_.Audio().MasterMuted();
    // A scene with a player to steer and no show to answer is a runner.
    const platform::GameObject* player = scene ? FindRunnerPlayer(*scene) : nullptr;
    if (scene) controls_.Look(*scene);
    const bool runner = player && !controls_.Display();
    const bool changed = runner ? runner_.Update(*scene, *player, controls_, muted, terminal_.Rows(), terminal_.Cols())
                                : show_.Update(scene, controls_, muted, terminal_.Rows(), terminal_.Cols());
    // The other view's grid is on the terminal after a switch, even when this one did not change.
    if (changed || runner != runnerShown_) terminal_.Present(runner ? runner_.Grid() : show_.Grid());
    runnerShown_ = runner;
  }

 private:
  platform::Engine& engine_;
  platform::CursesTerminal& terminal_;
  SceneControls controls_;
  SceneTextView show_;
  RunnerTextView runner_;
  bool runnerShown_ = false;
  ArrowDrag drag_;
};

TerminalEnd Loop(platform::Engine& engine, platform::CursesTerminal& terminal, Bot* bot, int levels) {
  TerminalLoop loop(engine, terminal);
  auto last = std::chrono::steady_clock::now();
  double doneAt = -1;
  while (true) {
    if (platform::CursesTerminal::StopSignal() != 0) return TerminalEnd::INTERRUPTED;
    if (!loop.HandleKeys()) return TerminalEnd::QUIT;
    const auto start = std::chrono::steady_clock::now();
    engine.Frame(Seconds(start - last).count());
    last = start;
    const double now = engine.GetClock().RealtimeSinceStartup();
    if (bot) {
      bot->Tick(engine);
      if (doneAt < 0 && bot->LevelsEnded() >= levels) doneAt = now;
    }
    loop.AfterFrame();
    if (doneAt >= 0 && now - doneAt >= kLingerSeconds) return TerminalEnd::LEVELS_DONE;
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(kFrame));
  }
}

}  // namespace

TerminalEnd RunTerminal(platform::Engine& engine, const TerminalOptions& options) {
  // The bot's strategy is checked before the terminal is taken over, so its error reads plainly.
  std::unique_ptr<Bot> bot = options.bot ? std::make_unique<Bot>(*options.bot, options.seed) : nullptr;
  platform::CursesTerminal terminal;
  engine.Scenes().Load(options.scene);
  const TerminalEnd end = Loop(engine, terminal, bot.get(), options.levels);
  engine.Scenes().Unload();
  return end;
}

}  // namespace quillop::app
