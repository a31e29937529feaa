/*
 * Keeps typed values in a hash map, one slot a key, so writing the other type replaces the old
 * value. Reads check the stored type and give the caller's default on a mismatch as well as on a
 * missing key. Both setters obtain their slot from Slot and then fill in every field.
 */
#include "platform/store/entry_map.h"

#include <algorithm>

namespace platform {

bool EntryMap::Contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

int EntryMap::GetInt(std::string_view key, int defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type != StoredType::Int) return defaultValue;
  return it->second.intValue;
}

std::string EntryMap::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type != StoredType::Text) return std::string(defaultValue);
  return it->second.textValue;
}

// Looks the key up first, so a std::string is built only for a new entry. A new slot starts as the
// integer 0 until the caller fills it.
EntryMap::Value& EntryMap::Slot(std::string_view key) {
  if (const auto it = entries_.find(key); it != entries_.end()) return it->second;
  return entries_.try_emplace(std::string(key)).first->second;
}

void EntryMap::SetInt(std::string_view key, int value) {
  Value& slot = Slot(key);
  slot.type = StoredType::Int;
  slot.intValue = value;
  // List copies both value fields and StoredEntry compares both, so old text must not linger.
  slot.textValue.clear();
}

void EntryMap::SetString(std::string_view key, std::string_view value) {
  Value& slot = Slot(key);
  slot.type = StoredType::Text;
  slot.intValue = 0;
  slot.textValue.assign(value);
}

void EntryMap::Erase(std::string_view key) {
  // Heterogeneous erase arrives only in C++23, so find first.
  if (const auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

void EntryMap::Clear() { entries_.clear(); }

std::vector<StoredEntry> EntryMap::List() const {
  std::vector<StoredEntry> list;
  list.reserve(entries_.size());
  for (const auto& [key, value] : entries_) list.push_back({key, value.type, value.intValue, value.textValue});
  std::sort(list.begin(), list.end(), [](const StoredEntry& a, const StoredEntry& b) { return a.key < b.key; });
  return list;
}

}  // namespace platform
