/*
 * Defines the haptic patterns and pairs each with its text name; a new pattern needs adding to
 * both lists.
 */
#pragma once

#include <array>

#include "platform/data/data_fields.h"

namespace platform {

// The haptics library's five patterns.
enum class HapticPattern { LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT, SUCCESS, FAILURE };

// The parameter is unnamed because only its type matters, to select this overload.
constexpr auto EnumEntries(HapticPattern) {
  return std::array{EnumEntry{"LIGHT_IMPACT", HapticPattern::LIGHT_IMPACT},
                    EnumEntry{"MEDIUM_IMPACT", HapticPattern::MEDIUM_IMPACT},
                    EnumEntry{"HEAVY_IMPACT", HapticPattern::HEAVY_IMPACT},
                    EnumEntry{"SUCCESS", HapticPattern::SUCCESS},
                    EnumEntry{"FAILURE", HapticPattern::FAILURE}};
}

}  // namespace platform
