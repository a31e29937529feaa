#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/flow/game_state.h"
#include "game/jokes/joke.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"
#include "platform/tween/tween.h"
#include "platform/tts/utterance.h"
#include "platform/tts/voice.h"

namespace Zorvik {
class GameStateManager;
class LevelService;
class UserConfigService;
}  // namespace Zorvik

namespace Zorvik::Quillop {

class CrowdPerson;
class JokeDisplay;
class JokeLevelRecipe;
class JokesService;
class HecklesService;

// Runs one show: picks the level's recipe and the heckler, sets READY once speech is
// available, deals the items through the display from the two catalogues, speaks the lines,
// waits after every answer, and announces the end.
class JokeLevelManager final : public platform::Component {
 public:
  JokeDisplay* jokeDisplay = nullptr;
  float nextJokeDelay = 2.0f;
  std::vector<std::shared_ptr<JokeLevelRecipe>> jokeLevels;
  platform::ListenerList<> onCompleted;
  platform::ListenerList<> onLoad;
  platform::ListenerList<> onCorrect;
  platform::ListenerList<> onWrong;
  GameStateManager* gameStateManager = nullptr;
  std::vector<CrowdPerson*> crowd;
  CrowdPerson* heckler = nullptr;
  std::optional<platform::Voice> playerVoice;
  std::shared_ptr<UserConfigService> userConfigService;
  std::shared_ptr<LevelService> levelService;
  std::shared_ptr<JokesService> jokesService;
  std::shared_ptr<HecklesService> hecklesService;

  JokeLevelManager();

  // The recipe of the current level: the highest minlevel the level has reached, the first
  // listed among equals. An error when the level reaches none.
  JokeLevelRecipe& CurrentLevel() const;

  // While the game is paused: the pause after an answer stops where it is, and an answer
  // heard meanwhile starts its pause only on GoOn.
  void Hold();
  void GoOn();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnVoicesReady();
  void ChooseVoiceAndGetReady();
  void OnChangeGameState(GameState state);
  void NextJoke();
  platform::UtteranceId Speak(const std::string& text);
  void OnPickAnswer(int index, const Joke& joke);
  void OnCorrectAnswer();
  void OnWrongAnswer();
  void Complete();
  void ScheduleNextJoke();
  void AfterTheAnswerIsHeard();
  void OnUtteranceFinished(platform::UtteranceId id, platform::UtteranceEnd end);

  // The picked answer being spoken; the next item waits until it has been heard.
  platform::UtteranceId pickedAnswer_ = platform::kNoUtterance;
  bool waitingForAnswer_ = false;
  bool holding_ = false;
  bool heardWhileHolding_ = false;
  platform::Tween nextJoke_;  // the pause before the next item
};

}  // namespace Zorvik::Quillop
