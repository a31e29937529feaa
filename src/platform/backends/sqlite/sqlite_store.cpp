#include "platform/backends/sqlite/sqlite_store.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/backends/sqlite/corrupt_store.h"
#include "platform/backends/sqlite/directory_lock.h"
#include "platform/backends/sqlite/prefs_database.h"
#include "platform/store/data_dir.h"
#include "platform/store/entry_map.h"

namespace platform {

namespace {

// The file is there but is no sound database: set aside (or reported), not thrown as is.
bool IsDamage(const sqlite::SqliteError& error) {
  return error.Code() == SQLITE_NOTADB || error.Code() == SQLITE_CORRUPT;
}

}  // namespace

struct SqliteStore::State {
  State(const std::filesystem::path& dataDir, std::vector<KeyType> keyTypes, OnStoreDamage onDamage);

  void Open();
  // Opens the file, or returns SQLite's code for the damage that keeps it from opening.
  // Other failures throw.
  std::optional<int> OpenUnlessDamaged();
  // Keeps a copy of the file aside, then drops the bad rows: each of their keys reads
  // as its default from now on, and every other key stays.
  std::filesystem::path DropBadEntries();
  // Reloads the mirror inside a read transaction, so the version and the rows agree.
  void Reload();
  // Reloads the mirror when another process committed since it was loaded.
  void Refresh();

  std::filesystem::path file;
  std::vector<KeyType> keyTypes;
  std::unique_ptr<sqlite::PrefsDatabase> db;
  EntryMap mirror;
  std::int64_t dataVersion = 0;
  // The rows the last load left out of the mirror.
  std::vector<sqlite::BadEntry> badEntries;
};

namespace {

std::string KeyNames(const std::vector<sqlite::BadEntry>& entries) {
  std::string names;
  for (const sqlite::BadEntry& entry : entries) {
    if (!names.empty()) names += ", ";
    names += entry.keyIsText ? entry.key : entry.key + " (a second key stored as bytes)";
  }
  return names;
}

}  // namespace

SqliteStore::State::State(const std::filesystem::path& dataDir, std::vector<KeyType> types, OnStoreDamage onDamage)
    : file(dataDir / "prefs.db"), keyTypes(std::move(types)) {
  EnsureDir(dataDir);
  // Opening holds the folder's lock. Processes that start together would otherwise
  // race to create the file and switch it to WAL, a race SQLite reports as "database
  // is locked" without waiting; and only one of them may set a damaged file aside,
  // the others then find its fresh or mended store.
  const sqlite::DirectoryLock lock(dataDir);
  if (const std::optional<int> damage = OpenUnlessDamaged()) {
    if (onDamage == OnStoreDamage::Report) {
      throw StoreDamaged("store file '" + file.string() + "' is damaged (" + sqlite3_errstr(*damage) +
                         "); left as it is: playing or `prefs reset` keeps it aside and starts a fresh store");
    }
    const std::filesystem::path kept = sqlite::MoveCorruptStoreAside(file);
    std::fprintf(stderr,
                 "warning: store file '%s' is not a usable database (%s); kept it as '%s' and started a fresh store\n",
                 file.c_str(), sqlite3_errstr(*damage), kept.c_str());
    Open();
  }
  if (badEntries.empty()) return;
  const std::string names = KeyNames(badEntries);
  if (onDamage == OnStoreDamage::Report) {
    throw StoreDamaged("store file '" + file.string() + "' is damaged: values of the wrong type under " + names +
                       "; left as it is: playing or `prefs reset` keeps a copy aside and resets those keys");
  }
  const std::filesystem::path kept = DropBadEntries();
  std::fprintf(stderr,
               "warning: store file '%s' held values of the wrong type under %s; kept a copy as '%s', and those "
               "keys start again from their defaults\n",
               file.c_str(), names.c_str(), kept.c_str());
}

std::optional<int> SqliteStore::State::OpenUnlessDamaged() {
  if (!sqlite::HasDatabaseHeader(file)) return SQLITE_NOTADB;
  try {
    Open();
    return std::nullopt;
  } catch (const sqlite::SqliteError& error) {
    if (!IsDamage(error)) throw;
    db.reset();
    return error.Code();
  }
}

void SqliteStore::State::Open() {
  db.reset();
  db = std::make_unique<sqlite::PrefsDatabase>(file);
  db->QuickCheck();
  Reload();
  db->CheckpointOnClose();
}

std::filesystem::path SqliteStore::State::DropBadEntries() {
  const std::filesystem::path kept = sqlite::AsideName(file);
  db->CopyTo(kept);
  db->BeginWrite();
  try {
    // Found again under the write lock: a game already running may have stored a good
    // value under one of the keys since, which stays.
    for (const sqlite::BadEntry& entry : db->LoadInto(mirror, keyTypes)) db->Delete(entry);
    db->Commit();
  } catch (...) {
    db->Rollback();
    throw;
  }
  Reload();
  return kept;
}

void SqliteStore::State::Reload() {
  db->BeginRead();
  try {
    dataVersion = db->DataVersion();
    badEntries = db->LoadInto(mirror, keyTypes);
    db->Commit();
  } catch (...) {
    db->Rollback();
    throw;
  }
}

void SqliteStore::State::Refresh() {
  if (db->DataVersion() != dataVersion) Reload();
}

// BEGIN IMMEDIATE, then the mirror brought up to date with what other processes
// committed, so a read-modify-write sees the latest value. Rolls back unless committed.
class SqliteStore::WriteTransaction {
 public:
  explicit WriteTransaction(State& state) : state_(state) {
    state_.db->BeginWrite();
    try {
      const std::int64_t version = state_.db->DataVersion();
      if (version != state_.dataVersion) {
        state_.badEntries = state_.db->LoadInto(state_.mirror, state_.keyTypes);
        state_.dataVersion = version;
      }
    } catch (...) {
      state_.db->Rollback();
      throw;
    }
  }
  ~WriteTransaction() {
    if (!committed_) state_.db->Rollback();
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  void Commit() {
    state_.db->Commit();
    committed_ = true;
  }

 private:
  State& state_;
  bool committed_ = false;
};

SqliteStore::SqliteStore(const std::filesystem::path& dataDir, std::vector<KeyType> keyTypes, OnStoreDamage onDamage)
    : state_(std::make_unique<State>(dataDir, std::move(keyTypes), onDamage)) {}

SqliteStore::~SqliteStore() = default;

const std::filesystem::path& SqliteStore::File() const { return state_->file; }

// Reads change no stored value, only the copy in memory, which is not part of what the
// store holds: hence the refresh in a const method.
bool SqliteStore::HasKey(std::string_view key) const {
  state_->Refresh();
  return state_->mirror.Contains(key);
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
  state_->Refresh();
  return state_->mirror.GetInt(key, defaultValue);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  state_->Refresh();
  return state_->mirror.GetString(key, defaultValue);
}

std::vector<StoredEntry> SqliteStore::List() const {
  state_->Refresh();
  return state_->mirror.List();
}

// The mirror changes only after the commit succeeded, so a failed write leaves it
// equal to the file.
void SqliteStore::SetInt(std::string_view key, int value) {
  WriteTransaction transaction(*state_);
  state_->db->PutInt(key, value);
  transaction.Commit();
  state_->mirror.SetInt(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  WriteTransaction transaction(*state_);
  state_->db->PutText(key, value);
  transaction.Commit();
  state_->mirror.SetString(key, value);
}

int SqliteStore::UpdateInt(std::string_view key, int defaultValue, IntUpdate update, int argument) {
  WriteTransaction transaction(*state_);
  const std::optional<int> next = update(state_->mirror.GetInt(key, defaultValue), argument);
  if (!next) return state_->mirror.GetInt(key, defaultValue);  // the transaction rolls back: nothing to write
  state_->db->PutInt(key, *next);
  transaction.Commit();
  state_->mirror.SetInt(key, *next);
  return *next;
}

void SqliteStore::DeleteKey(std::string_view key) {
  WriteTransaction transaction(*state_);
  state_->db->Delete(key);
  transaction.Commit();
  state_->mirror.Erase(key);
}

void SqliteStore::DeleteAll() {
  WriteTransaction transaction(*state_);
  state_->db->DeleteAll();
  transaction.Commit();
  state_->mirror.Clear();
}

void SqliteStore::Refresh() { state_->Refresh(); }

}  // namespace platform
