#include "framework/levels/velocity_progression_manager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/movement/i_motor.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

void VelocityProgressionManager::Awake() { levelService = ServiceContainer::Instance().GetSingle<LevelService>(); }

void VelocityProgressionManager::Start() {
  if (!motor) return;
  IMotor& driven = MotorOn(*motor);
  const float from = driven.MaxVelocity();
  // A plateau of 0 would divide by zero: the top speed is reached at once. A negative one
  // gives a negative share, which clamps to 0: the speed stays as authored.
  const float t = levelPlatau == 0 ? 1.0f
                                   : std::clamp(static_cast<float>(levelService->CurrentLevel()) /
                                                    static_cast<float>(levelPlatau),
                                                0.0f, 1.0f);
  driven.SetMaxVelocity(from + (maxVelocty - from) * t);
}

IMotor& VelocityProgressionManager::MotorOn(platform::GameObject& object) const {
  for (const auto& component : object.Components()) {
    if (auto* found = dynamic_cast<IMotor*>(component.get())) return *found;
  }
  throw std::runtime_error("VelocityProgressionManager: \"" + object.Path() + "\" carries no motor");
}

}  // namespace Zorvik
