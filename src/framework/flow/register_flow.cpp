/*
 * Registers the game-flow components under the string names that scene data uses for their fields
 * and methods. What is left out is state that a component builds for itself while running, such as
 * the current phase, the window list and the subscription flags. Lists of one component can name
 * methods of another, which is how a relay, a phase change or a window gets triggered without
 * code.
 */
#include "framework/flow/register_flow.h"

#include "framework/flow/game_state_manager.h"
#include "framework/flow/game_window.h"
#include "framework/flow/request_review_manager.h"
#include "framework/flow/action_relays.h"
#include "framework/flow/scene_reloader.h"
#include "framework/flow/state_listeners.h"
#include "framework/flow/time_manager.h"
#include "platform/data/registration.h"

namespace Zorvik {

void RegisterFlowTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
  // The phase itself is not a field, so a manager starts in LOADING whatever the scene data holds.
  RegisterComponent<GameStateManager>(registry)
      .Field("onChangeGameState", &GameStateManager::onChangeGameState)
      .Method<&GameStateManager::SetState>("SetState");
  RegisterComponent<ChangeGameStateAction>(registry)
      .Field("state", &ChangeGameStateAction::state)
      .Method<&ChangeGameStateAction::Execute>("Execute");
  RegisterComponent<GameWindow>(registry)
      .Field("stateTarget", &GameWindow::stateTarget)
      .Field("onShow", &GameWindow::onShow)
      .Field("onHide", &GameWindow::onHide)
      .Method<&GameWindow::Show>("Show")
      .Method<&GameWindow::Hide>("Hide");
  // Awake uses gameStateManager without a null test, hence Required. The windows list has no entry
  // because Awake overwrites it with a search of the scene.
  RegisterComponent<WindowManager>(registry).Field("gameStateManager", &WindowManager::gameStateManager).Required();
  RegisterComponent<SceneLoader>(registry).Method<&SceneLoader::Reload>("Reload");
  RegisterComponent<TimeManager>(registry)
      .Field("timeScale", &TimeManager::timeScale)
      .Field("slowdownFactor", &TimeManager::slowdownFactor)
      .Method<&TimeManager::ActiveSlowMotion>("ActiveSlowMotion")
      .Method<&TimeManager::StopSlowMotion>("StopSlowMotion");
  RegisterComponent<SlowMotionAction>(registry)
      .Field("delayToStart", &SlowMotionAction::delayToStart)
      .Field("slowTime", &SlowMotionAction::slowTime)
      .Method<&SlowMotionAction::Execute>("Execute");
  RegisterComponent<SetFramerateTarget>(registry).Field("frameTarget", &SetFramerateTarget::frameTarget);
  // Has no fields or methods to name, so scene data can only place it on an object.
  RegisterComponent<QualityHelper>(registry);
  // The loaded flag is left out: it records whether this instance has subscribed, and a true value
  // from data would stop it from ever subscribing.
  RegisterComponent<ChangeGameStateListener>(registry)
      .Field("target", &ChangeGameStateListener::target)
      .Field("onGameState", &ChangeGameStateListener::onGameState);
  // Execute is named so that another list can fire onLevelReady directly.
  RegisterComponent<LevelReadyListener>(registry)
      .Field("level", &LevelReadyListener::level)
      .Field("onLevelReady", &LevelReadyListener::onLevelReady)
      .Method<&LevelReadyListener::Execute>("Execute");
  RegisterComponent<LevelStartedListener>(registry).Field("onLevelStarted", &LevelStartedListener::onLevelStarted);
  // This listener and the next have nothing to set; they fetch their services when their phase
  // arrives.
  RegisterComponent<LevelClearListener>(registry);
  RegisterComponent<GameOverListener>(registry);
  // The string has a capital first letter, like the member, unlike the other field names here.
  RegisterComponent<FinishLineCrossedListener>(registry)
      .Field("OnFinishLineCrossed", &FinishLineCrossedListener::OnFinishLineCrossed);
  RegisterComponent<LevelStartAction>(registry).Method<&LevelStartAction::Execute>("Execute");
  RegisterComponent<LevelUPAction>(registry).Method<&LevelUPAction::Execute>("Execute");
  RegisterComponent<GameOverAction>(registry).Method<&GameOverAction::Execute>("Execute");
  RegisterComponent<FinishLineCrossedAction>(registry).Method<&FinishLineCrossedAction::Execute>("Execute");
  // minLevel stays 3 unless scene data sets it.
  RegisterComponent<RequestReviewManager>(registry)
      .Field("minLevel", &RequestReviewManager::minLevel)
      .Method<&RequestReviewManager::Request>("Request");
}

}  // namespace Zorvik
