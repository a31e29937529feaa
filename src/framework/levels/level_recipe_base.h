#pragma once

#include "framework/levels/i_level_recipe.h"
#include "platform/data/data_asset.h"

namespace Zorvik {

// A level recipe authored as a data asset under the resource folder "Levels".
class LevelRecipeBase : public platform::DataAsset, public ILevelRecipe {};

}  // namespace Zorvik
