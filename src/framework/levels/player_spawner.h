#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Marks where the player starts on a start ground.
class PlayerSpawner : public platform::Component {
 public:
  platform::Transform* spawner = nullptr;

  // World and local position of the spawner; an error when it is not set.
  platform::Vec3 Position() const;
  platform::Vec3 LocalPosition() const;

 private:
  const platform::Transform& Spawner() const;
};

}  // namespace Zorvik
