#include "platform/backends/null/memory_store.h"

namespace platform {

bool MemoryStore::HasKey(std::string_view key) const { return entries_.Contains(key); }

int MemoryStore::GetInt(std::string_view key, int defaultValue) const { return entries_.GetInt(key, defaultValue); }

void MemoryStore::SetInt(std::string_view key, int value) { entries_.SetInt(key, value); }

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return entries_.GetString(key, defaultValue);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) { entries_.SetString(key, value); }

int MemoryStore::UpdateInt(std::string_view key, int defaultValue, IntUpdate update, int argument) {
  const std::optional<int> next = update(entries_.GetInt(key, defaultValue), argument);
  if (next) entries_.SetInt(key, *next);
  return entries_.GetInt(key, defaultValue);
}

void MemoryStore::DeleteKey(std::string_view key) { entries_.Erase(key); }

void MemoryStore::DeleteAll() { entries_.Clear(); }

std::vector<StoredEntry> MemoryStore::List() const { return entries_.List(); }

// Nothing outside this object can write to it.
void MemoryStore::Refresh() {}

}  // namespace platform
