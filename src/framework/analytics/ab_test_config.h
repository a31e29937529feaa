#pragma once

#include <memory>

#include "framework/analytics/ab_test_recipe.h"
#include "platform/data/data_asset.h"

namespace Zorvik {

// Names the recipe of the variant a feature switches on.
class ABTestConfig : public platform::DataAsset {
 public:
  std::shared_ptr<ABTestRecipe> test;

  const std::shared_ptr<ABTestRecipe>& Test() const { return test; }
};

}  // namespace Zorvik
