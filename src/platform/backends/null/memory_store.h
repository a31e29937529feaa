#pragma once

#include "platform/store/entry_map.h"
#include "platform/store/key_value_store.h"

namespace platform {

// A store that lives only as long as the object: for tests and for runs that must not
// touch the player's files.
class MemoryStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetString(std::string_view key, std::string_view value) override;
  int UpdateInt(std::string_view key, int defaultValue, IntUpdate update, int argument) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<StoredEntry> List() const override;
  void Refresh() override;

 private:
  EntryMap entries_;
};

}  // namespace platform
