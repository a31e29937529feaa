#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/key_value_store.h"

namespace platform {

// The entries of a store in memory, shared by the backends: the whole store for the
// memory backend, the read mirror of the file for SQLite. Lookups take a string_view
// and allocate nothing; writes to an existing key reuse its storage.
class EntryMap {
 public:
  bool Contains(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void Erase(std::string_view key);
  void Clear();
  std::vector<StoredEntry> List() const;

 private:
  struct Value {
    StoredType type = StoredType::Int;
    int intValue = 0;
    std::string textValue;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  Value& Slot(std::string_view key);

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> entries_;
};

}  // namespace platform
