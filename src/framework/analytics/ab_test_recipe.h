#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/data_asset.h"
#include "platform/data/data_fields.h"

namespace Zorvik {

// One variant of one A/B test as authored data: the test, the variant and the variant's
// named values.
class ABTestRecipe : public platform::DataAsset {
 public:
  struct ABValue {
    std::string name;
    float value = 0;
  };

  std::string id;
  std::string variant;
  std::vector<ABValue> values;

  const std::string& TestID() const { return id; }
  const std::string& Variant() const { return variant; }

  // The first value named exactly `key` (case counts); false and 0 when there is none.
  bool TryGetValue(std::string_view key, float& value) const;
};

constexpr auto DataFields(ABTestRecipe::ABValue*) {
  using V = ABTestRecipe::ABValue;
  return std::tuple{platform::DataField{"name", &V::name}, platform::DataField{"value", &V::value}};
}

}  // namespace Zorvik
