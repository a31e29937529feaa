#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/data_fields.h"

namespace Zorvik::Quillop {

// One show item: the set-up line or taunt, the index of the right answer, the answers.
struct Joke {
  Joke() = default;
  Joke(std::string ask, int rightResponse, std::vector<std::string> responses)
      : Ask(std::move(ask)), RightResponse(rightResponse), Responses(std::move(responses)) {}

  std::string Ask;
  int RightResponse = 0;
  std::vector<std::string> Responses;

  friend bool operator==(const Joke&, const Joke&) = default;
};

enum class JokeType : std::int32_t { INVALID = 0, JOKE = 1, HECKLE = 2 };

constexpr auto EnumEntries(JokeType) {
  using platform::EnumEntry;
  return std::array{EnumEntry<JokeType>{"INVALID", JokeType::INVALID},
                    EnumEntry<JokeType>{"JOKE", JokeType::JOKE},
                    EnumEntry<JokeType>{"HECKLE", JokeType::HECKLE}};
}

}  // namespace Zorvik::Quillop
