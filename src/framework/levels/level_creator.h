#pragma once

#include <memory>
#include <vector>

#include "framework/levels/i_level.h"
#include "framework/levels/level_recipe_base.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Zorvik {

class LevelService;

// Builds the runner level for the stored level number when the scene starts, places the
// player at its spawn point, reports the level start and sets READY.
class LevelCreator : public platform::Component {
 public:
  platform::Transform* player = nullptr;
  bool useTestLevel = false;
  std::shared_ptr<LevelRecipeBase> testLevel;
  std::shared_ptr<LevelService> levelService;
  std::vector<std::shared_ptr<LevelRecipeBase>> levelsOrdered;

  // Raised once per built level with the creator that built it.
  static inline platform::Event<LevelCreator&, ILevel&> OnLevelCreated;

  ILevelRecipe* CurrentLevelRecipe() const { return currentLevelRecipe_; }
  // The level built for this scene; none before the first frame.
  const std::shared_ptr<ILevel>& Level() const { return level_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  ILevelRecipe& ChooseRecipe(int level) const;
  void PlacePlayer(const ILevel& level);

  ILevelRecipe* currentLevelRecipe_ = nullptr;
  std::shared_ptr<ILevel> level_;
};

}  // namespace Zorvik
