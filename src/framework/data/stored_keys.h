#pragma once

#include <array>
#include <string_view>

#include "platform/store/key_value_store.h"

namespace Zorvik {

// Every key the game and its framework keep in the store, with its type and the value it
// reads as when absent. The key texts are the stored format.
struct StoredKey {
  std::string_view key;
  platform::StoredType type;
  int intDefault;
  std::string_view meaning;
};

inline constexpr std::array<StoredKey, 13> kStoredKeys{{
    {"LEVEL", platform::StoredType::Int, 1, "the level the player plays next"},
    {"TUTURIAL", platform::StoredType::Int, 0, "the tutorial has been done (flag)"},
    {"BEST", platform::StoredType::Int, 0, "the best score reached"},
    {"_CURRENCY_", platform::StoredType::Int, 0, "the player's coin bank"},
    {"_Multiplier_", platform::StoredType::Int, 1, "the reward multiplier"},
    {"_MUTED_", platform::StoredType::Int, 0, "the sound is muted (flag)"},
    {"_HAPTICS_", platform::StoredType::Int, 1, "haptic feedback is enabled (flag)"},
    {"_SKIN_", platform::StoredType::Int, 0, "the selected skin"},
    {"REVIEW_SHOW", platform::StoredType::Int, 0, "the review request has been made (flag)"},
    {"_JOKE_", platform::StoredType::Int, -1, "index of the last punchline joke dealt"},
    {"_HECKLER_CURSOR_", platform::StoredType::Int, -1, "index of the last heckle dealt"},
    {"_TEST_ID", platform::StoredType::Text, 0, "the A/B test identifier last reported"},
    {"_TEST_VARIANT", platform::StoredType::Text, 0, "the A/B variant identifier last reported"},
}};

inline const StoredKey* FindStoredKey(std::string_view key) {
  for (const StoredKey& k : kStoredKeys) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

}  // namespace Zorvik
