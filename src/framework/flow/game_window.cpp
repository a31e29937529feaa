/*
 * Ties windows to phases by comparing each window's target with the current phase, once at
 * creation and again at every change.
 */
#include "framework/flow/game_window.h"

#include <stdexcept>

#include "framework/flow/game_state_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Zorvik {

void GameWindow::Show() {
  GetGameObject().SetActive(true);
  onShow.Invoke();
}

void GameWindow::Hide() {
  GetGameObject().SetActive(false);
  onHide.Invoke();
}

void WindowManager::Awake() {
  gameStateManager->onChangeGameState.AddListener<&WindowManager::OnChangeGameState>(*this);
  windows = GetScene().FindObjectsOfType<GameWindow>(true);
  // Phases set before the subscription sent no notice here, so the current one is applied by hand.
  OnChangeGameState(gameStateManager->GetGameState());
}

void WindowManager::OnChangeGameState(GameState state) {
  // Index loop: a window's list may do anything, but the set is fixed at creation.
  for (std::size_t i = 0; i < windows.size(); ++i) {
    GameWindow* window = windows[i];
    // A window can be destroyed after the list was built.
    if (!window->IsAlive()) continue;
    if (window->StateTarget() == state) {
      window->Show();
    } else {
      // Runs for windows that are already hidden too, so onHide fires at each phase that is not
      // the window's own.
      window->Hide();
    }
  }
}

}  // namespace Zorvik
