#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/key_value_store.h"

namespace platform {

// The player's store on disk: <dataDir>/prefs.db, an SQLite database in WAL mode.
// Reads come from a copy in memory, which each read first brings up to date when
// another process committed since (a cheap check when none did); every write is
// committed before it returns and survives the process being killed right after.
// Several processes may share the folder: writes lock the file and first pick up what
// the others committed, so UpdateInt and AddInt are exact across processes.
//
// A file that is not a database is kept aside under a new name with a warning on
// stderr and a fresh store starts. Other failures (disk full, read-only folder)
// throw std::runtime_error with SQLite's message and the file name.
class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(const std::filesystem::path& dataDir);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::filesystem::path& File() const;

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
  struct State;
  class WriteTransaction;

  std::unique_ptr<State> state_;
};

}  // namespace platform
