#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zorvik {

// One contribution to the player's displacement in a physics step.
class MovementComposition : public platform::Component {
 public:
  virtual platform::Vec3 Process(float deltaTime, platform::Vec3 currentPosition) = 0;
};

}  // namespace Zorvik
