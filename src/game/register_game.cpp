#include "game/register_game.h"

#include "game/crowd/crowd_person.h"
#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "game/display/speech_bubbles.h"
#include "game/jokes/joke_recipe.h"
#include "framework/economy/step_bar.h"
#include "game/meter/laugh_bar.h"
#include "game/progress/environment_step_bar.h"
#include "game/runner/runner_player.h"
#include "game/runner/scenario_progress_view.h"
#include "game/settings/settings_toggle.h"
#include "game/meter/level_progression_controller.h"
#include "game/show/joke_level_manager.h"
#include "game/show/joke_level_recipe.h"
#include "framework/flow/game_state_manager.h"
#include "platform/animation/animator.h"
#include "platform/data/registration.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

void RegisterGameTypes(platform::TypeRegistry& registry) {
  using platform::RegisterAsset;
  using platform::RegisterComponent;
  RegisterAsset<JokeRecipe>(registry)
      .Field("ask", &JokeRecipe::ask)
      .Field("rightResponse", &JokeRecipe::rightResponse)
      .Field("responses", &JokeRecipe::responses);
  RegisterAsset<JokeLevelRecipe>(registry)
      .Field("minlevel", &JokeLevelRecipe::minlevel)
      .Field("jokeTypes", &JokeLevelRecipe::jokeTypes).Required();

  RegisterComponent<QuestionSpeechBubble>(registry).Field("speechText", &QuestionSpeechBubble::speechText);
  RegisterComponent<ResponseSpeechBubble>(registry).Field("speechText", &ResponseSpeechBubble::speechText);
  RegisterComponent<JokeResponseButton>(registry).Field("textButton", &JokeResponseButton::textButton);
  RegisterComponent<RunnerPlayer>(registry).Inherits<GenericPlayer>(registry);
  RegisterComponent<ScenarioProgressView>(registry)
      .Field("currentIcon", &ScenarioProgressView::currentIcon)
      .Field("nextIcon", &ScenarioProgressView::nextIcon)
      .Field("progress", &ScenarioProgressView::progress)
      .Method<&ScenarioProgressView::Show>("Show");
  RegisterComponent<JokeDisplay>(registry)
      .Field("questionSpeechBubble", &JokeDisplay::questionSpeechBubble).Required()
      .Field("hecklerQuestionSpeechBubble", &JokeDisplay::hecklerQuestionSpeechBubble).Required()
      .Field("correctResponse", &JokeDisplay::correctResponse).Required()
      .Field("wrongResponse", &JokeDisplay::wrongResponse).Required()
      .Field("button1", &JokeDisplay::button1).Required()
      .Field("button2", &JokeDisplay::button2).Required()
      .Field("mainCanvas", &JokeDisplay::mainCanvas).Required()
      .Field("onLoad", &JokeDisplay::onLoad)
      .Field("onCorrectAnswer", &JokeDisplay::onCorrectAnswer)
      .Field("onWrongAnswer", &JokeDisplay::onWrongAnswer);

  RegisterComponent<CrowdPerson>(registry)
      .Field("canBeHeckler", &CrowdPerson::canBeHeckler)
      .Field("speechBubblePosition", &CrowdPerson::speechBubblePosition)
      .Field("spotLight", &CrowdPerson::spotLight)
      .Field("gender", &CrowdPerson::gender)
      .Field("animator", &CrowdPerson::animator)
      .Field("idle", &CrowdPerson::idle)
      .Field("laugh", &CrowdPerson::laugh)
      .Field("booing", &CrowdPerson::booing)
      .Method<&CrowdPerson::Idle>("Idle")
      .Method<&CrowdPerson::Laugh>("Laugh")
      .Method<&CrowdPerson::Booing>("Booing")
      .Method<&CrowdPerson::Heckle>("Heckle");
  RegisterComponent<Player>(registry);

  RegisterComponent<JokeLevelManager>(registry)
      .Field("jokeDisplay", &JokeLevelManager::jokeDisplay).Required()
      .Field("nextJokeDelay", &JokeLevelManager::nextJokeDelay)
      .Field("jokeLevels", &JokeLevelManager::jokeLevels)
      .Field("onCompleted", &JokeLevelManager::onCompleted)
      .Field("onLoad", &JokeLevelManager::onLoad)
      .Field("onCorrect", &JokeLevelManager::onCorrect)
      .Field("onWrong", &JokeLevelManager::onWrong)
      .Field("gameStateManager", &JokeLevelManager::gameStateManager).Required();
  RegisterComponent<LevelProgressionController>(registry)
      .Field("wrongIncrement", &LevelProgressionController::wrongIncrement)
      .Field("bucksPerStar", &LevelProgressionController::bucksPerStar)
      .Field("percentageOneStar", &LevelProgressionController::percentageOneStar)
      .Field("percentageTwoStars", &LevelProgressionController::percentageTwoStars)
      .Field("percentageThreeStars", &LevelProgressionController::percentageThreeStars)
      .Field("onCompletedWithOneStar", &LevelProgressionController::onCompletedWithOneStar)
      .Field("onCompletedWithtwoStars", &LevelProgressionController::onCompletedWithtwoStars)
      .Field("onCompletedWithThreeStars", &LevelProgressionController::onCompletedWithThreeStars)
      .Field("jokeLevelManager", &LevelProgressionController::jokeLevelManager).Required()
      .Field("gameStateManager", &LevelProgressionController::gameStateManager).Required();
  RegisterComponent<EnvironmentStepBar>(registry)
      .Field("maxLevel", &EnvironmentStepBar::maxLevel)
      .Field("stepItems", &EnvironmentStepBar::stepItems).Required()
      .Field("iconImageContainer", &EnvironmentStepBar::iconImageContainer)
      .Field("iconContainer", &EnvironmentStepBar::iconContainer)
      .Field("icons", &EnvironmentStepBar::icons)
      .Method<&EnvironmentStepBar::Active>("Active");
  RegisterComponent<SettingsToggle>(registry)
      .Field("setting", &SettingsToggle::setting)
      .Field("onButton", &SettingsToggle::onButton).Required()
      .Field("offButton", &SettingsToggle::offButton).Required()
      .Method<&SettingsToggle::TurnOn>("TurnOn")
      .Method<&SettingsToggle::TurnOff>("TurnOff");
  RegisterComponent<LaughBar>(registry)
      .Field("slider", &LaughBar::slider).Required()
      .Field("onStar", &LaughBar::onStar)
      .Field("twoStars", &LaughBar::twoStars)
      .Field("threeStars", &LaughBar::threeStars)
      .Field("animationTime", &LaughBar::animationTime)
      .Field("onArchiveOneStar", &LaughBar::onArchiveOneStar)
      .Field("onArchiveTwoStars", &LaughBar::onArchiveTwoStars)
      .Field("onArchiveThreeStars", &LaughBar::onArchiveThreeStars)
      .Field("levelProgressionController", &LaughBar::levelProgressionController).Required();
}

}  // namespace Zorvik::Quillop
