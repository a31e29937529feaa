#pragma once

namespace Zorvik {

class PlayerSpawner;

// A built level that knows where the player starts.
class IPlayerSpawnPosition {
 public:
  virtual ~IPlayerSpawnPosition() = default;
  // None when the level's start ground has no spawner.
  virtual PlayerSpawner* GetPlayerSpawner() const = 0;
};

}  // namespace Zorvik
