/*
 * Reads the start point from the assigned transform; both getters go through one accessor that
 * throws with the object's path when it is unset.
 */
#include "framework/levels/player_spawner.h"

#include <stdexcept>

#include "platform/scene/game_object.h"

namespace Zorvik {

platform::Vec3 PlayerSpawner::Position() const { return Spawner().Position(); }

platform::Vec3 PlayerSpawner::LocalPosition() const { return Spawner().LocalPosition(); }

const platform::Transform& PlayerSpawner::Spawner() const {
  if (!spawner) throw std::runtime_error("PlayerSpawner on \"" + GetGameObject().Path() + "\" has no spawner");
  return *spawner;
}

}  // namespace Zorvik
