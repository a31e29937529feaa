/*
 * Describes the level recipe asset and the level components to the type registry. Each entry pairs
 * a text key with a pointer to the member it stands for. Members that code computes at run time,
 * such as levelsOrdered and scenarios, are left out. Rules between fields are not stated here; the
 * types check them when they run.
 */
#include "framework/levels/register_levels.h"

#include "framework/data/level_service.h"
#include "framework/levels/color_theme_manager.h"
#include "framework/levels/level_creator.h"
#include "framework/levels/level_recipe.h"
#include "framework/levels/level_slice.h"
#include "framework/levels/player_spawner.h"
#include "framework/levels/scenario_manager.h"
#include "framework/levels/velocity_progression_manager.h"
#include "platform/data/registration.h"
#include "platform/data/template.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace Zorvik {

void RegisterLevelsTypes(platform::TypeRegistry& registry) {
  using platform::RegisterAsset;
  using platform::RegisterComponent;
  // The one asset among these types, since it derives from DataAsset while the others are
  // components. All slots are listed, including those a given recipe leaves unused; CheckLimits
  // decides which ones must be filled.
  RegisterAsset<LevelRecipe>(registry)
      .Field("minLevel", &LevelRecipe::minLevel)
      .Field("useRandomStartGround", &LevelRecipe::useRandomStartGround)
      .Field("startGround", &LevelRecipe::startGround)
      .Field("randomStartGrounds", &LevelRecipe::randomStartGrounds)
      .Field("requireds", &LevelRecipe::requireds)
      .Field("random", &LevelRecipe::random)
      .Field("randomSlices", &LevelRecipe::randomSlices)
      .Field("useRandomEndGround", &LevelRecipe::useRandomEndGround)
      .Field("endGround", &LevelRecipe::endGround)
      .Field("useSlices", &LevelRecipe::useSlices)
      .Field("startEndGround", &LevelRecipe::startEndGround)
      .Field("requiredEndGrounds", &LevelRecipe::requiredEndGrounds)
      .Field("amountOfRandomEndGrounds", &LevelRecipe::amountOfRandomEndGrounds)
      .Field("randomEndGrounds", &LevelRecipe::randomEndGrounds)
      .Field("canRepeatSlicesSequentially", &LevelRecipe::canRepeatSlicesSequentially)
      .Field("createMultiplier", &LevelRecipe::createMultiplier)
      .Field("multiplier", &LevelRecipe::multiplier)
      .Field("lastEndGround", &LevelRecipe::lastEndGround);
  // Nothing here demands an edge or a spawner. A missing one shows when Edge or Position is called
  // and throws.
  RegisterComponent<LevelSlice>(registry).Field("edge", &LevelSlice::edge);
  RegisterComponent<PlayerSpawner>(registry).Field("spawner", &PlayerSpawner::spawner);
  RegisterComponent<LevelCreator>(registry)
      .Field("player", &LevelCreator::player)
      .Field("useTestLevel", &LevelCreator::useTestLevel)
      .Field("testLevel", &LevelCreator::testLevel);
  // The elements of scenarioSets are structs, whose own keys come from the DataFields overload
  // beside ScenarioManager. OnEnable rejects an empty list or a run length below 1.
  RegisterComponent<ScenarioManager>(registry)
      .Field("levelBetweenScenarios", &ScenarioManager::levelBetweenScenarios)
      .Field("scenarioSets", &ScenarioManager::scenarioSets)
      .Field("onShowScenario", &ScenarioManager::onShowScenario);
  // The colour pairs in schemes get their keys from a DataFields overload too. The camera may stay
  // unset, because Paint skips it then, but an empty material entry throws.
  RegisterComponent<ColorThemeManager>(registry)
      .Field("camera", &ColorThemeManager::camera)
      .Field("primaries", &ColorThemeManager::primaries)
      .Field("secundaries", &ColorThemeManager::secundaries)
      .Field("schemes", &ColorThemeManager::schemes)
      .Field("testScheme", &ColorThemeManager::testScheme)
      .Field("enableFog", &ColorThemeManager::enableFog)
      .Field("fogDensity", &ColorThemeManager::fogDensity);
  // Keys are plain text that the compiler does not compare with the members, so renaming a member
  // leaves its key unchanged.
  RegisterComponent<VelocityProgressionManager>(registry)
      .Field("motor", &VelocityProgressionManager::motor)
      .Field("levelPlatau", &VelocityProgressionManager::levelPlatau)
      .Field("maxVelocty", &VelocityProgressionManager::maxVelocty);
}

}  // namespace Zorvik
