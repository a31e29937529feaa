#pragma once

#include <string>

#include "platform/store/entry_map.h"
#include "platform/store/key_value_store.h"

namespace platform {

// The player's store in the browser: each entry is one localStorage item,
// "quillop.prefs.<key>" holding "i:<integer>" or "t:<text>". Reads come from a copy in memory
// loaded at open; every write is in the browser's storage before it returns, so a reload or
// a killed tab right after a write keeps it.
//
// An item that does not read as an entry (another prefix, a number that is not a 32-bit
// integer) is damaged: it is kept aside as "quillop.corrupt.<key>" with a warning on stderr
// and the key starts fresh, as a damaged store file does natively. A write the browser
// refuses throws std::runtime_error.
class BrowserStore final : public KeyValueStore {
 public:
  static constexpr const char* kPrefix = "quillop.prefs.";
  static constexpr const char* kCorruptPrefix = "quillop.corrupt.";

  BrowserStore();

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetString(std::string_view key, std::string_view value) override;
  int UpdateInt(std::string_view key, int defaultValue, IntUpdate update, int argument) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<StoredEntry> List() const override;
  // Reloads the copy in memory: picks up what another tab of the game wrote.
  void Refresh() override;

 private:
  EntryMap entries_;
};

}  // namespace platform
