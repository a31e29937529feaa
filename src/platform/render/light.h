#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/data/data_fields.h"
#include "platform/scene/component.h"

namespace platform {

enum class LightType { DIRECTIONAL, POINT, SPOT };

constexpr auto EnumEntries(LightType) {
  return std::array{EnumEntry<LightType>{"DIRECTIONAL", LightType::DIRECTIONAL},
                    EnumEntry<LightType>{"POINT", LightType::POINT},
                    EnumEntry<LightType>{"SPOT", LightType::SPOT}};
}

// A light at its object's placement, shining along the object's forward axis (spot and
// directional). It lights the scene while its object is active and it is enabled.
class Light final : public Component {
 public:
  LightType type = LightType::POINT;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;  // degrees, full cone
};

}  // namespace platform
