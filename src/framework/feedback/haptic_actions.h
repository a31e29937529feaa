#pragma once

#include "framework/feedback/haptic_type.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Plays a haptic kind through the scene's HapticsManager, looked up on every call; in a scene
// without one it does nothing.
class HapticAction : public platform::Component {
 public:
  HapticType type = HapticType::LIGHT;

  // A value outside the five kinds plays nothing.
  void Execute(HapticType type);
  // The integer form reads 0 to 4 as the kinds of the same value; any other plays nothing.
  void Execute(int type);
  void ExecuteLight() { Execute(HapticType::LIGHT); }
  void ExecuteMedium() { Execute(HapticType::MEDIUM); }
  void ExecuteHeavy() { Execute(HapticType::HEAVY); }
  void ExecuteSuccess() { Execute(HapticType::SUCCESS); }
  void ExecuteFailure() { Execute(HapticType::FAIL); }
  // Plays the component's own type.
  void Execute() { Execute(type); }
};

// Execute(true) turns haptics on and Execute(false) off, through the shared Haptics.
class SetHapticsActiveAction : public platform::Component {
 public:
  void Execute(bool active);
};

}  // namespace Zorvik
