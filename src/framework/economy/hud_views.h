#pragma once

#include <memory>
#include <string>

#include "platform/core/life.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace Zorvik {

class CurrencyManager;
class ScoreManager;
class ScoreService;

// The running score (and, when given, the multiplier and total) of the scene's score manager.
class ScoreDisplayView : public platform::Component {
 public:
  platform::Text* textScore = nullptr;
  platform::Text* multiplerScoreText = nullptr;
  platform::Text* totalScoreText = nullptr;
  float animationTime = 0.2f;
  float amountPush = 0.2f;
  platform::Ref<ScoreManager> scoreManager;

  // Bounces and shows the value at once.
  void UpdateText(int value);

 protected:
  void OnEnable() override;
};

// The stored best score.
class BestScoreDisplayView : public platform::Component {
 public:
  platform::Text* textScore = nullptr;
  float animationTime = 0.2f;
  float amountPush = 0.2f;
  std::shared_ptr<ScoreService> scoreManager;

  void UpdateText(int value);

 protected:
  void OnEnable() override;
};

// The stored coin balance, changed with a delayed bounce.
class CurrencyDisplayView : public platform::Component {
 public:
  platform::Text* textCurrency = nullptr;
  float animationTime = 0;
  float amountPush = 0.5f;
  float animationDelay = 0.5f;
  platform::Ref<CurrencyManager> currencyManager;

  // Bounces after animationDelay and shows the value when the bounce starts.
  void UpdateText(int value);

 protected:
  void Start() override;
};

// "Level " and the current level number, written once.
class LevelDisplayerView : public platform::Component {
 public:
  platform::Text* textRenderer = nullptr;

 protected:
  void Awake() override;
};

// A bar that fills as a followed object travels along z towards a target object.
class DistanceProgressBarView : public platform::Component {
 public:
  platform::Slider* slider = nullptr;
  std::string followObject;
  std::string targetObject;
  bool autoLoad = false;
  platform::Vec3 targetPosition;
  platform::Transform* follow = nullptr;
  bool isLoaded = false;
  float distance = 0;
  float lastPosition = 0;

  void Load();

 protected:
  void Start() override;
  void Update() override;
};

// A bar shown only while its value is above zero, whose fill can turn a special colour.
class FeverBarView : public platform::Component {
 public:
  platform::Slider* bar = nullptr;
  platform::Image* barImage = nullptr;
  platform::Color specialModeColor{1, 0.3f, 0.2f, 1};
  platform::Color orignalColor;

  void SetValue(float value);
  void ActiveSpecialMode();
  void DeactiveSpecialMode();

 protected:
  void Start() override;
};

}  // namespace Zorvik
