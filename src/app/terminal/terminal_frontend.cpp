#include "app/terminal/terminal_frontend.h"

#include "app/controls/runner_player.h"
#include "app/controls/scene_controls.h"
#include "app/controls/shortcuts.h"
#include "app/session/frame_pacer.h"
#include "app/session/frontend.h"
#include "app/terminal/arrow_drag.h"
#include "app/terminal/runner_text_view.h"
#include "app/terminal/scene_text_view.h"
#include "platform/app/engine.h"
#include "platform/backends/terminal/curses_terminal.h"
#include "platform/audio/audio_output.h"
#include "platform/input/pointer_input.h"
#include "platform/render/screen.h"
#include "platform/time/clock.h"

namespace quillop::app {

namespace {

class TerminalFrontend final : public Frontend {
 public:
  TerminalFrontend(platform::Engine& engine, int framesPerSecond) : engine_(engine), pacer_(framesPerSecond) {}

  bool PollInput() override {
    if (platform::CursesTerminal::StopSignal() != 0) {
      interrupted_ = true;
      return false;
    }
    const double now = engine_.GetClock().RealtimeSinceStartup();
    drag_.Tick(engine_.Pointer(), now);
    for (int key = terminal_.ReadKey(); key != platform::kNoKey; key = terminal_.ReadKey()) {
      if (key == platform::kKeyLeft || key == platform::kKeyRight) {
        drag_.Arrow(engine_.Pointer(), engine_.GetScreen(), key == platform::kKeyLeft ? -1 : 1, now);
      } else if (const auto shortcut = ShortcutForKey(key)) {
        if (!ApplyShortcut(engine_, controls_, *shortcut)) return false;
      }
    }
    return true;
  }

  double FrameSeconds() override { return pacer_.Lap(); }

  void Draw(const platform::Scene* scene) override {
    const bool muted = engine_.Audio().MasterMuted();
    // A scene with a player to steer and no show to answer is a runner.
    const platform::GameObject* player = scene ? FindRunnerPlayer(*scene) : nullptr;
    if (scene) controls_.Look(*scene);
    runner_ = player && !controls_.Display();
    changed_ = runner_ ? runnerView_.Update(*scene, *player, controls_, muted, terminal_.Rows(), terminal_.Cols())
                       : showView_.Update(scene, controls_, muted, terminal_.Rows(), terminal_.Cols());
  }

  void Present() override {
    // The other view's grid is on the terminal after a switch, even when this one did not change.
    if (changed_ || runner_ != runnerShown_) terminal_.Present(runner_ ? runnerView_.Grid() : showView_.Grid());
    runnerShown_ = runner_;
  }

  void Pace() override { pacer_.Wait(); }
  bool Interrupted() const { return interrupted_; }

 private:
  platform::Engine& engine_;
  platform::CursesTerminal terminal_;
  FramePacer pacer_;
  SceneControls controls_;
  SceneTextView showView_;
  RunnerTextView runnerView_;
  ArrowDrag drag_;
  bool runner_ = false;
  bool changed_ = false;
  bool runnerShown_ = false;
  bool interrupted_ = false;
};

}  // namespace

TerminalEnd RunTerminal(platform::Engine& engine, TerminalOptions options) {
  const int framesPerSecond = options.session.fixedStep ? 60 : 30;
  // The bot's strategy is checked before the terminal is taken over, so its error reads
  // plainly; the scene loads on the first step, with the terminal taken.
  AppSession session(engine, std::move(options.session));
  TerminalFrontend frontend(engine, framesPerSecond);
  if (RunSession(session, frontend) == SessionEnd::DONE) return TerminalEnd::DONE;
  return frontend.Interrupted() ? TerminalEnd::INTERRUPTED : TerminalEnd::QUIT;
}

}  // namespace quillop::app
