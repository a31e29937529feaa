#pragma once

#include "framework/levels/i_level.h"
#include "framework/levels/i_level_payload.h"
#include "framework/levels/i_player_spawn_position.h"
#include "framework/levels/player_spawner.h"
#include "platform/core/life.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

// What a LevelRecipe built: the level's root and the spawner of its start ground. Both are
// scene objects held by life-tracked references, so a payload kept past its scene reads none.
class LevelRecipePayload : public ILevel, public ILevelPayload<LevelRecipePayload>, public IPlayerSpawnPosition {
 public:
  LevelRecipePayload(PlayerSpawner* spawner, platform::GameObject* levelGameObject)
      : spawner(spawner), levelGameObject_(levelGameObject) {}

  const platform::Ref<PlayerSpawner> spawner;

  platform::GameObject* LevelGameObject() const override { return levelGameObject_.Get(); }
  PlayerSpawner* GetPlayerSpawner() const override { return spawner.Get(); }
  LevelRecipePayload& Data() override { return *this; }

 private:
  platform::Ref<platform::GameObject> levelGameObject_;
};

}  // namespace Zorvik
