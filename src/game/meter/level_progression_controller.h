#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {
class GameStateManager;
}

namespace Zorvik::Quillop {

class JokeLevelManager;

// The laugh meter: a right answer adds one step (one item's share of the show), a wrong one
// wrongIncrement of a step; at the end of the show the value becomes one to three stars,
// the level's coins and WIN.
class LevelProgressionController : public platform::Component {
 public:
  float wrongIncrement = 0.5f;
  int bucksPerStar = 50;
  float percentageOneStar = 0.5f;
  float percentageTwoStars = 0.75f;
  float percentageThreeStars = 0.99f;
  platform::ListenerList<> onCompletedWithOneStar;
  platform::ListenerList<> onCompletedWithtwoStars;
  platform::ListenerList<> onCompletedWithThreeStars;
  JokeLevelManager* jokeLevelManager = nullptr;
  GameStateManager* gameStateManager = nullptr;
  int amountOfJokes = 0;
  // Raised with the new value at every change.
  platform::Event<float> OnChangeValue;

  float Current() const { return current; }
  float PercentageOneStar() const { return percentageOneStar; }
  float PercentageTwoStars() const { return percentageTwoStars; }
  float PercentageThreeStars() const { return percentageThreeStars; }

 protected:
  void Awake() override;

 private:
  void SetCurrent(float value);
  void OnCorrect();
  void OnWrong();
  void OnCompleted();

  float current = 0;
};

}  // namespace Zorvik::Quillop
