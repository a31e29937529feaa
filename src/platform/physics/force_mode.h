#pragma once

#include <array>

#include "platform/data/data_fields.h"

namespace platform {

// How Rigidbody::AddForce reads its vector: a force or an acceleration acts over the step;
// an impulse or a velocity change acts at once. Force and impulse divide by the mass.
enum class ForceMode {
  FORCE,
  ACCELERATION,
  IMPULSE,
  VELOCITY_CHANGE,
};

constexpr auto EnumEntries(ForceMode) {
  return std::array{EnumEntry<ForceMode>{"FORCE", ForceMode::FORCE},
                    EnumEntry<ForceMode>{"ACCELERATION", ForceMode::ACCELERATION},
                    EnumEntry<ForceMode>{"IMPULSE", ForceMode::IMPULSE},
                    EnumEntry<ForceMode>{"VELOCITY_CHANGE", ForceMode::VELOCITY_CHANGE}};
}

}  // namespace platform
