#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/saturating_add.h"

// Player data kept between runs: 32-bit integers and texts by key, like a phone's
// player-preferences store. A key holds one type at a time; writing the other type
// replaces it. A store is used from one thread.
namespace platform {

enum class StoredType { Int, Text };

struct StoredEntry {
  std::string key;
  StoredType type = StoredType::Int;
  int intValue = 0;        // meaningful when type is Int
  std::string textValue;   // meaningful when type is Text

  friend bool operator==(const StoredEntry&, const StoredEntry&) = default;
};

// The type a key must hold, for stores that check what they load: a value of the other
// type, or not a 32-bit integer where one is due, is damage rather than data.
struct KeyType {
  std::string key;
  StoredType type = StoredType::Int;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;

  // A key holding text reads as the default.
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;

  // A key holding an integer reads as the default.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  // One read-modify-write step: from the stored integer (or the default) and the
  // caller's argument, the value to store, or nothing to leave the key as it is. A plain
  // function, so an update allocates nothing and cannot hold on to the caller's state.
  using IntUpdate = std::optional<int> (*)(int stored, int argument);

  // Reads the integer under key (defaultValue when the key is missing or holds text),
  // applies update and stores its result, as one step: no write of another process
  // sharing the store's file can come in between. Returns what the key reads as after.
  virtual int UpdateInt(std::string_view key, int defaultValue, IntUpdate update, int argument) = 0;

  // Adds delta to the integer under key (or to defaultValue when the key is missing
  // or holds text), stores the sum and returns it. The sum saturates at INT_MIN and
  // INT_MAX. Atomic, as UpdateInt: concurrent adders lose no update.
  int AddInt(std::string_view key, int delta, int defaultValue) {
    return UpdateInt(key, defaultValue, [](int stored, int d) -> std::optional<int> { return SaturatingAdd(stored, d); },
                     delta);
  }

  // Deleting a missing key does nothing.
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Every entry, sorted by key (bytewise).
  virtual std::vector<StoredEntry> List() const = 0;

  // Picks up writes made by other processes since this store last read or wrote
  // its file. Cheap when nothing changed. Reads of a store shared with other processes
  // do this on their own.
  virtual void Refresh() = 0;
};

}  // namespace platform
