#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Sets the physics world's gravity when created in the scene, and on request.
class Gravity : public platform::Component {
 public:
  platform::Vec3 gravity{0, -9.81f, 0};

  // The world's gravity := (0, gravity, 0).
  void ChangeGravity(float gravity);

 protected:
  void Awake() override;
};

}  // namespace Zorvik
