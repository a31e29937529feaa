/*
 * Stops and restarts game time around a pause window, with paused_ deciding which calls take
 * effect. Pause saves the clock's scale before setting it to zero, and Resume or OnDestroy puts
 * the saved scale back. The button is worked out afresh from paused_ and the game state when
 * either changes.
 */
#include "game/show/show_pause.h"

#include <stdexcept>

#include "framework/flow/game_state_manager.h"
#include "platform/app/engine.h"
#include "platform/time/clock.h"
#include "platform/app/play_log.h"
#include "platform/scene/game_object.h"

namespace Zorvik::Quillop {

void ShowPause::Awake() {
  if (!pauseWindow || !pauseButton || !gameStateManager) {
    throw std::runtime_error("ShowPause on \"" + GetGameObject().Path() +
                             "\" needs its pauseWindow, pauseButton and gameStateManager");
  }
  pauseWindow->SetActive(false);
  gameStateManager->onChangeGameState.AddListener<&ShowPause::OnChangeGameState>(*this);
  ShowButton();
}

void ShowPause::OnChangeGameState(GameState) { ShowButton(); }

void ShowPause::ShowButton() {
  pauseButton->SetActive(!paused_ && gameStateManager->GetGameState() == GameState::PLAYING);
}

void ShowPause::OnDestroy() {
  if (gameStateManager && gameStateManager->IsAlive()) {
    gameStateManager->onChangeGameState.RemoveListener<&ShowPause::OnChangeGameState>(*this);
  }
  // A scene left while paused must not leave the next one without time.
  if (paused_) platform::Engine::Current().GetClock().SetTimeScale(timeScale_);
}

void ShowPause::Pause() {
  // A second Pause would save the zero scale as the one to go back to, and Resume would then leave
  // time stopped.
  if (paused_ || gameStateManager->GetGameState() != GameState::PLAYING) return;
  // Set before ShowButton, which reads it, and before the listeners, who then find IsPaused
  // already true.
  paused_ = true;
  platform::Engine& engine = platform::Engine::Current();
  timeScale_ = engine.GetClock().TimeScale();
  engine.GetClock().SetTimeScale(0);
  pauseWindow->SetActive(true);
  ShowButton();
  if (platform::PlayLog& log = engine.Log(); log.Enabled()) log.Write("pause");
  onPause.Invoke();
}

void ShowPause::Resume() {
  // Without a pause, timeScale_ may be out of date and must not overwrite the clock's scale.
  if (!paused_) return;
  paused_ = false;
  platform::Engine& engine = platform::Engine::Current();
  engine.GetClock().SetTimeScale(timeScale_);
  pauseWindow->SetActive(false);
  ShowButton();
  if (platform::PlayLog& log = engine.Log(); log.Enabled()) log.Write("resume");
  onResume.Invoke();
}

void ShowPause::Toggle() {
  if (paused_) {
    Resume();
  } else {
    Pause();
  }
}

void ShowPause::Quit() { quitRequested_ = true; }

}  // namespace Zorvik::Quillop
