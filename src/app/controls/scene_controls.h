#pragma once

#include <cstdint>
#include <vector>

#include "framework/flow/game_state.h"
#include "platform/core/life.h"

namespace platform {
class Button;
class Scene;
}  // namespace platform

namespace Zorvik {
class GameStateManager;
class GameWindow;
}  // namespace Zorvik

namespace Zorvik::Quillop {
class JokeDisplay;
class ShowPause;
}

namespace quillop::app {

// The controls a player can press in the running scene: the visible window's control (start,
// claim, retry) and the show's two answer buttons. Shared by the bot, the keyboard and the
// terminal, so each presses what the others would. The view is looked up once per scene.
class SceneControls {
 public:
  // Refreshes the view when `scene` is not the one looked at last; true when it did.
  bool Look(const platform::Scene& scene);

  // The state of the scene's game-state manager; LOADING when it has none.
  Zorvik::GameState State() const;
  // The first pressable button inside a window of the current state; none when hidden.
  platform::Button* WindowControl() const;
  // Answer button 1 or 2 while both are pressable; none otherwise.
  platform::Button* Answer(int which) const;
  // Which answer button holds the right response: 1 or 2; 0 while no answer is pressable.
  int RightAnswer() const;
  const Zorvik::Quillop::JokeDisplay* Display() const { return display_.Get(); }
  // The scene's pause, when it has one.
  Zorvik::Quillop::ShowPause* Pause() const { return pause_.Get(); }
  // The pause window's quit was pressed: the frontend is to stop.
  bool QuitRequested() const;
  const platform::Scene* LookedAt() const { return scene_; }

 private:
  const platform::Scene* scene_ = nullptr;
  std::uint64_t serial_ = 0;  // of the scene looked at; 0 before the first
  platform::Ref<const Zorvik::GameStateManager> manager_;
  platform::Ref<const Zorvik::Quillop::JokeDisplay> display_;
  platform::Ref<Zorvik::Quillop::ShowPause> pause_;
  std::vector<platform::Ref<const Zorvik::GameWindow>> windows_;
};

// Presses a button as a pointer would: a click at its centre through the UI's hit test.
// False when the click lands on nothing that takes it.
bool PressButton(const platform::Scene& scene, const platform::Button& button);

}  // namespace quillop::app
