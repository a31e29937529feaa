#pragma once

#include "platform/scene/component.h"

namespace Zorvik {

// Owns the time scale and the fixed physics step while its scene lives, and offers a slow
// motion that keeps the physics steps per real second unchanged.
class TimeManager : public platform::Component {
 public:
  float timeScale = 1.0f;
  float slowdownFactor = 0.5f;
  float originalFixedDeltaTimeScale = 0;
  float originalTimeScale = 1.0f;
  bool isActive = false;

  void ActiveSlowMotion();
  void StopSlowMotion();

 protected:
  void Awake() override;
};

// Runs one slow motion: after delayToStart game seconds, for slowTime real seconds.
class SlowMotionAction : public platform::Component {
 public:
  float delayToStart = 0;
  float slowTime = 0;

  void Execute();

 private:
  platform::Routine SlowMotion();
};

// Sets the target frame rate when created.
class SetFramerateTarget : public platform::Component {
 public:
  int frameTarget = 60;

 protected:
  void Awake() override;
};

// Picks a light quality level once per run on devices with little graphics memory.
class QualityHelper : public platform::Component {
 public:
  static inline bool QualitySetted = false;

 protected:
  void Awake() override;
};

}  // namespace Zorvik
