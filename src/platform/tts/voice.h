#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_fields.h"

namespace platform {

// How a speech backend classifies a voice. Scene data names these values.
enum class Gender { Unspecified, Female, Male };

constexpr auto EnumEntries(Gender) {
  return std::array{EnumEntry<Gender>{"Unspecified", Gender::Unspecified},
                    EnumEntry<Gender>{"Female", Gender::Female},
                    EnumEntry<Gender>{"Male", Gender::Male}};
}

// A voice a backend can speak with. `name` identifies it within its backend; `culture` is a
// language tag such as "en".
struct Voice {
  std::string name;
  std::string culture;
  Gender gender = Gender::Unspecified;

  friend bool operator==(const Voice&, const Voice&) = default;
};

// The first voice of `voices` with exactly this culture (and gender), or null.
const Voice* FindVoice(const std::vector<Voice>& voices, std::string_view culture);
const Voice* FindVoice(const std::vector<Voice>& voices, std::string_view culture, Gender gender);

// The position of `voice` (matched by name) in `voices`; std::invalid_argument when it is
// not there.
std::size_t IndexOfVoice(const std::vector<Voice>& voices, const Voice& voice);

}  // namespace platform
