/*
 * Turns the touch delta into a sideways displacement for one physics step, or zero while steering
 * is off.
 */
#include "framework/movement/physic_horizontal_movement.h"

#include <cmath>
#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/movement/touch_input_manager.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

void PhysicHorizontalMovement::Start() {
  inputManager = ServiceContainer::Instance().GetFromScene<TouchInputManager>();
}

platform::Vec3 PhysicHorizontalMovement::Process(float deltaTime, platform::Vec3 currentPosition) {
  if (!canMove_) return {};
  if (!inputManager) {
    throw std::logic_error("PhysicHorizontalMovement on \"" + GetGameObject().Path() +
                           "\" found no TouchInputManager in the scene");
  }
  // With the default factors, a delta of 0.01 and a step of 0.02 give 0.01 × 10 × 10 × 0.02 = 0.02
  // units.
  const platform::Vec3 d =
      platform::Vec3::Right() * (inputManager->Delta().x * sensibility * velocity * deltaTime);
  // With a limit of 5 and x at 4.9, a step of 0.05 passes, while 0.2 gives no movement at all.
  if (std::fabs(currentPosition.x + d.x) < horizontalLimit) return d;
  return {};
}

}  // namespace Zorvik
