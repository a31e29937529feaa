#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Process-wide announcements that scene data raises from a button, an animation or another
// list. Each relay has one event shared by every scene; Execute raises it.
class LevelStartAction : public platform::Component {
 public:
  static platform::Event<>& OnGameStarted();
  void Execute();
};

class LevelUPAction : public platform::Component {
 public:
  static platform::Event<>& OnLevelUp();
  void Execute();
};

class GameOverAction : public platform::Component {
 public:
  static platform::Event<>& OnGameOver();
  void Execute();
};

class FinishLineCrossedAction : public platform::Component {
 public:
  static platform::Event<>& OnFinishLineCrossed();
  void Execute();
};

}  // namespace Zorvik
