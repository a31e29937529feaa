/*
 * Defines the haptic kinds and a table that pairs each one with its text name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/data/data_fields.h"

namespace Zorvik {

// The five kinds of haptic feedback.
enum class HapticType : std::int32_t { LIGHT = 0, MEDIUM = 1, HEAVY = 2, SUCCESS = 3, FAIL = 4 };

// The table is written by hand, so a kind added to the enum needs an entry here as well.
constexpr auto EnumEntries(HapticType) {
  using platform::EnumEntry;
  return std::array{EnumEntry{"LIGHT", HapticType::LIGHT}, EnumEntry{"MEDIUM", HapticType::MEDIUM},
                    EnumEntry{"HEAVY", HapticType::HEAVY}, EnumEntry{"SUCCESS", HapticType::SUCCESS},
                    EnumEntry{"FAIL", HapticType::FAIL}};
}

}  // namespace Zorvik
