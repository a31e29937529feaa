#include "framework/analytics/ab_test_recipe.h"

namespace Zorvik {

bool ABTestRecipe::TryGetValue(std::string_view key, float& value) const {
  for (const ABValue& entry : values) {
    if (entry.name == key) {
      value = entry.value;
      return true;
    }
  }
  value = 0;
  return false;
}

}  // namespace Zorvik
