#include "game/register_game.h"

#include "game/crowd/crowd_person.h"
#include "game/display/answer_marks.h"
#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "game/display/speech_bubbles.h"
#include "game/jokes/joke_recipe.h"
#include "framework/economy/step_bar.h"
#include "game/meter/laugh_bar.h"
#include "game/progress/environment_step_bar.h"
#include "game/progress/venue_chooser.h"
#include "game/runner/gate_labels.h"
#include "game/runner/run_reward_view.h"
#include "game/runner/runner_player.h"
#include "game/runner/scenario_progress_view.h"
#include "game/settings/settings_toggle.h"
#include "game/meter/level_progression_controller.h"
#include "game/show/joke_level_manager.h"
#include "game/show/joke_level_recipe.h"
#include "game/show/show_pause.h"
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
  RegisterComponent<AnswerMarks>(registry)
      .Field("jokeDisplay", &AnswerMarks::jokeDisplay)
      .Field("tick1", &AnswerMarks::tick1)
      .Field("tick2", &AnswerMarks::tick2)
      .Field("cross1", &AnswerMarks::cross1)
      .Field("cross2", &AnswerMarks::cross2)
      .Method<&AnswerMarks::Clear>("Clear");
  RegisterComponent<RunnerPlayer>(registry).Inherits<GenericPlayer>(registry);
  RegisterComponent<GateLabels>(registry)
      .Field("labels", &GateLabels::labels)
      .Field("canvas", &GateLabels::canvas)
      .Field("height", &GateLabels::height);
  RegisterComponent<RunRewardView>(registry)
      .Field("coinsText", &RunRewardView::coinsText)
      .Field("madeText", &RunRewardView::madeText);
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
      .Method<&CrowdPerson::Heckle>("Heckle")
      .Method<&CrowdPerson::Settle>("Settle");
  RegisterComponent<Player>(registry);

  RegisterComponent<JokeLevelManager>(registry)
      .Field("jokeDisplay", &JokeLevelManager::jokeDisplay).Required()
      .Field("nextJokeDelay", &JokeLevelManager::nextJokeDelay)
      .Field("jokeLevels", &JokeLevelManager::jokeLevels)
      .Field("onCompleted", &JokeLevelManager::onCompleted)
      .Field("onLoad", &JokeLevelManager::onLoad)
      .Field("onCorrect", &JokeLevelManager::onCorrect)
      .Field("onWrong", &JokeLevelManager::onWrong)
      .Field("gameStateManager", &JokeLevelManager::gameStateManager).Required()
      .Method<&JokeLevelManager::Hold>("Hold")
      .Method<&JokeLevelManager::GoOn>("GoOn");
  RegisterComponent<ShowPause>(registry)
      .Field("pauseWindow", &ShowPause::pauseWindow)
      .Field("pauseButton", &ShowPause::pauseButton)
      .Field("gameStateManager", &ShowPause::gameStateManager)
      .Field("onPause", &ShowPause::onPause)
      .Field("onResume", &ShowPause::onResume)
      .Method<&ShowPause::Pause>("Pause")
      .Method<&ShowPause::Resume>("Resume")
      .Method<&ShowPause::Toggle>("Toggle")
      .Method<&ShowPause::Quit>("Quit");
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
  RegisterComponent<VenueChooser>(registry)
      .Field("levelsPerVenue", &VenueChooser::levelsPerVenue)
      .Field("venues", &VenueChooser::venues)
      .Field("names", &VenueChooser::names)
      .Field("audienceSizes", &VenueChooser::audienceSizes)
      .Field("audience", &VenueChooser::audience)
      .Field("venueLine", &VenueChooser::venueLine);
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
