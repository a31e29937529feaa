#pragma once

#include <vector>

#include "framework/flow/game_state.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

// A window of the UI that the window manager shows in one phase and hides in the others.
class GameWindow final : public platform::Component {
 public:
  GameState stateTarget = GameState::LOADING;
  platform::ListenerList<> onShow;
  platform::ListenerList<> onHide;

  GameState StateTarget() const { return stateTarget; }
  // Activates the window's object, then tells onShow.
  void Show();
  // Deactivates the window's object, then tells onHide.
  void Hide();
};

class GameStateManager;

// Shows, at every phase change, the windows bound to the new phase and hides all others.
class WindowManager : public platform::Component {
 public:
  GameStateManager* gameStateManager = nullptr;
  std::vector<GameWindow*> windows;

 protected:
  void Awake() override;

 private:
  void OnChangeGameState(GameState state);
};

}  // namespace Zorvik
