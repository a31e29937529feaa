#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/store/key_value_store.h"

namespace platform {

// The player's store on disk: <dataDir>/prefs.db, an SQLite database in WAL mode.
// Reads come from a copy in memory, which each read first brings up to date when
// another process committed since (a cheap check when none did); every write is
// committed before it returns and survives the process being killed right after.
// Several processes may share the folder: writes lock the file and first pick up what
// the others committed, so UpdateInt and AddInt are exact across processes.
//
// Opening checks the file (its header, SQLite's quick check of its pages, and every
// row against keyTypes). What it does on damage is the caller's choice:
// - SetAside: a file that is not a sound database is moved aside under a new name and
//   a fresh store starts; rows of the wrong type are dropped, after a copy of the
//   whole file was kept aside, and only those keys read as their defaults again. A
//   warning on stderr says so, once.
// - Report: nothing is changed; the constructor throws StoreDamaged.
// Other failures (disk full, read-only folder) throw std::runtime_error with
// SQLite's message and the file name.
enum class OnStoreDamage { SetAside, Report };

class StoreDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(const std::filesystem::path& dataDir, std::vector<KeyType> keyTypes = {},
                       OnStoreDamage onDamage = OnStoreDamage::SetAside);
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
