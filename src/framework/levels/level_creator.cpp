/*
 * Turns the stored level number into a built level with the player in place. Awake sorts the
 * recipes and hides the player, and Start depends on both. Start stores the level and moves the
 * player before it raises OnLevelCreated, so listeners find both ready, and the state changes to
 * READY only after they have run.
 */
#include "framework/levels/level_creator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/analytics/analytics_service.h"
#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/flow/game_state_manager.h"
#include "framework/levels/i_player_spawn_position.h"
#include "framework/levels/player_spawner.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

void LevelCreator::Awake() {
  useTestLevel = false;
  levelService = ServiceContainer::GetService<LevelService>();
  const auto recipes = levelService->GetLevelsRecipes<LevelRecipeBase>();
  if (!recipes) throw std::runtime_error("LevelCreator: the level recipes were loaded as another type");
  levelsOrdered = *recipes;
  // Highest MinLevel first, so ChooseRecipe can stop at its first match. Recipes with equal
  // MinLevel keep their loaded order, and the earlier one wins.
  std::stable_sort(levelsOrdered.begin(), levelsOrdered.end(),
                   [](const auto& a, const auto& b) { return a->MinLevel() > b->MinLevel(); });
  if (player) player->GetGameObject().SetActive(false);
}

void LevelCreator::Start() {
  if (!testLevel && levelsOrdered.empty()) return;
  const int current = levelService->CurrentLevel();
  currentLevelRecipe_ = &ChooseRecipe(current);
  level_ = currentLevelRecipe_->CreateLevel();
  if (!level_) throw std::runtime_error("LevelCreator: the level recipe built no level");
  PlacePlayer(*level_);
  ServiceContainer::Instance().GetSingle<AnalyticsService>()->GameStarted(current);
  OnLevelCreated.Raise(*this, *level_);
  auto* states = ServiceContainer::Instance().GetFromScene<GameStateManager>();
  if (!states) throw std::runtime_error("LevelCreator on \"" + GetGameObject().Path() + "\" needs a GameStateManager in the scene");
  states->SetState(GameState::READY);
}

// Takes the recipe with the highest MinLevel the level has reached: with 10, 5 and 1 in the list,
// level 7 skips 10 and gets 5.
ILevelRecipe& LevelCreator::ChooseRecipe(int level) const {
  for (const auto& recipe : levelsOrdered) {
    if (recipe->MinLevel() <= level) return *recipe;
  }
  // Only a test level was authored, or every recipe starts above this level.
  throw std::runtime_error("LevelCreator: no level recipe under Resources/Levels has a MinLevel at most " +
                           std::to_string(level));
}

void LevelCreator::PlacePlayer(const ILevel& level) {
  const auto* spawn = dynamic_cast<const IPlayerSpawnPosition*>(&level);
  // A level that offers no spawn position leaves the player unmoved and still inactive from Awake.
  if (!spawn || !player) return;
  const PlayerSpawner* spawner = spawn->GetPlayerSpawner();
  if (!spawner) throw std::runtime_error("LevelCreator: the level's start ground has no Zorvik.PlayerSpawner for the player");
  const platform::Vec3 at = spawner->Position();
  // Only x and z come from the spawner; the player keeps its authored height.
  player->SetPosition({at.x, player->Position().y, at.z});
  player->GetGameObject().SetActive(true);
}

}  // namespace Zorvik
