#pragma once

#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/key_value_store.h"

namespace Zorvik {

// Every key the game and its framework keep in the store, with its type, the value it
// reads as when absent, and the integers the game can use (what `prefs set` accepts).
// The key texts are the stored format.
struct StoredKey {
  std::string_view key;
  platform::StoredType type;
  int intDefault;
  std::string_view meaning;
  int minValue = INT_MIN;
  int maxValue = INT_MAX;
};

inline constexpr std::array<StoredKey, 13> kStoredKeys{{
    {"LEVEL", platform::StoredType::Int, 1, "the level the player plays next", 1},
    {"TUTURIAL", platform::StoredType::Int, 0, "the tutorial has been done (flag)", 0, 1},
    {"BEST", platform::StoredType::Int, 0, "the best score reached"},
    {"_CURRENCY_", platform::StoredType::Int, 0, "the player's coin bank"},
    {"_Multiplier_", platform::StoredType::Int, 1, "the reward multiplier", 1},
    {"_MUTED_", platform::StoredType::Int, 0, "the sound is muted (flag)", 0, 1},
    {"_HAPTICS_", platform::StoredType::Int, 1, "haptic feedback is enabled (flag)", 0, 1},
    {"_SKIN_", platform::StoredType::Int, 0, "the selected skin"},
    {"REVIEW_SHOW", platform::StoredType::Int, 0, "the review request has been made (flag)", 0, 1},
    {"_JOKE_", platform::StoredType::Int, -1, "index of the last punchline joke dealt"},
    {"_HECKLER_CURSOR_", platform::StoredType::Int, -1, "index of the last heckle dealt"},
    {"_TEST_ID", platform::StoredType::Text, 0, "the A/B test identifier last reported"},
    {"_TEST_VARIANT", platform::StoredType::Text, 0, "the A/B variant identifier last reported"},
}};

// The table as the store checks it when opening: a value of another type is damage.
inline std::vector<platform::KeyType> StoredKeyTypes() {
  std::vector<platform::KeyType> types;
  types.reserve(kStoredKeys.size());
  for (const StoredKey& k : kStoredKeys) types.push_back({std::string(k.key), k.type});
  return types;
}

inline const StoredKey* FindStoredKey(std::string_view key) {
  for (const StoredKey& k : kStoredKeys) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

}  // namespace Zorvik
