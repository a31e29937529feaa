#pragma once

#include "framework/flow/game_state.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace Zorvik {
class GameStateManager;
}  // namespace Zorvik

namespace Zorvik::Quillop {

// Pauses a level while it is played: game time stops (time scale 0), the pause window shows,
// and onPause tells what runs on real time to hold (the show's delays and its wait for
// speech, bound in the scene data); Resume undoes it all. The pause window's quit is asked
// of the frontend through QuitRequested, as the game cannot end the program itself.
class ShowPause final : public platform::Component {
 public:
  platform::GameObject* pauseWindow = nullptr;
  platform::GameObject* pauseButton = nullptr;  // on show while the level is played, unpaused
  GameStateManager* gameStateManager = nullptr;
  platform::ListenerList<> onPause;
  platform::ListenerList<> onResume;

  // Only while the level is played; nothing when already paused.
  void Pause();
  void Resume();
  void Toggle();
  void Quit();
  bool IsPaused() const { return paused_; }
  bool QuitRequested() const { return quitRequested_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnChangeGameState(GameState state);
  void ShowButton();

  bool paused_ = false;
  bool quitRequested_ = false;
  float timeScale_ = 1.0f;  // to go back to on Resume
};

}  // namespace Zorvik::Quillop
