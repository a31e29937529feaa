#include "framework/flow/register_flow.h"

#include "framework/flow/game_state_manager.h"
#include "framework/flow/game_window.h"
#include "framework/flow/request_review_manager.h"
#include "framework/flow/scene_reloader.h"
#include "framework/flow/time_manager.h"
#include "platform/data/registration.h"

namespace Zorvik {

void RegisterFlowTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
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
  RegisterComponent<WindowManager>(registry).Field("gameStateManager", &WindowManager::gameStateManager);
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
  RegisterComponent<QualityHelper>(registry);
  RegisterComponent<RequestReviewManager>(registry)
      .Field("minLevel", &RequestReviewManager::minLevel)
      .Method<&RequestReviewManager::Request>("Request");
}

}  // namespace Zorvik
