#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zorvik {

// What applies the player's summed displacement of a physics step to its body.
class MovementController : public platform::Component {
 public:
  virtual platform::Vec3 Postion() const = 0;
  virtual platform::Quat Rotation() const = 0;
  virtual void Move(platform::Vec3 movement) = 0;
  virtual void Rotate(platform::Quat rotation) = 0;
};

}  // namespace Zorvik
