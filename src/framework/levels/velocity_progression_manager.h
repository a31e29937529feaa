#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Zorvik {

class IMotor;
class LevelService;

// Raises the player's top speed with the level, from its authored value towards maxVelocty,
// reached at levelPlatau.
class VelocityProgressionManager : public platform::Component {
 public:
  platform::GameObject* motor = nullptr;
  int levelPlatau = 30;
  float maxVelocty = 30;
  std::shared_ptr<LevelService> levelService;

 protected:
  void Awake() override;
  void Start() override;

 private:
  IMotor& MotorOn(platform::GameObject& object) const;
};

}  // namespace Zorvik
