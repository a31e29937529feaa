#include "platform/backends/sqlite/prefs_database.h"

#include <limits>
#include <string>

namespace platform::sqlite {

namespace {

// Values of the type column.
constexpr std::int64_t kIntType = 0;
constexpr std::int64_t kTextType = 1;

std::unique_ptr<Connection> OpenConfigured(const std::filesystem::path& file) {
  auto db = std::make_unique<Connection>(file);
  sqlite3_db_config(db->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite falls back to read-only silently when the file cannot be written.
  if (sqlite3_db_readonly(db->Handle(), "main") == 1) {
    throw SqliteError(SQLITE_READONLY, "cannot write store file '" + db->FileName() + "': it is read-only");
  }
  {
    Statement journal(*db, "PRAGMA journal_mode=WAL");
    ResetOnExit reset(journal);
    if (!journal.Step() || journal.ColumnText(0) != "wal") {
      throw SqliteError(SQLITE_ERROR, "cannot put store file '" + db->FileName() + "' in WAL mode");
    }
  }
  // FULL syncs the log to the disk at every commit, so a write that returned outlives a
  // power cut or a phone whose battery died, not only the game being killed; NORMAL
  // would leave the sync to checkpoints. A player's few writes a level pay that gladly.
  db->Execute("PRAGMA synchronous=FULL");
  db->Execute(
      "CREATE TABLE IF NOT EXISTS entries ("
      " key TEXT PRIMARY KEY NOT NULL,"
      " type INTEGER NOT NULL CHECK (type IN (0, 1)),"
      " int_value INTEGER,"
      " text_value TEXT"
      ") WITHOUT ROWID");
  return db;
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file)
    : db_(OpenConfigured(file)),
      beginRead_(*db_, "BEGIN"),
      beginWrite_(*db_, "BEGIN IMMEDIATE"),
      commit_(*db_, "COMMIT"),
      rollback_(*db_, "ROLLBACK"),
      quickCheck_(*db_, "PRAGMA quick_check(1)"),
      dataVersion_(*db_, "PRAGMA data_version"),
      selectAll_(*db_,
                 "SELECT key, typeof(key) = 'text', type, int_value, typeof(int_value) = 'integer',"
                 " text_value, typeof(text_value) = 'text' FROM entries"),
      upsert_(*db_, "INSERT OR REPLACE INTO entries (key, type, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"),
      deleteOne_(*db_, "DELETE FROM entries WHERE key = ?1"),
      deleteAll_(*db_, "DELETE FROM entries"),
      copyTo_(*db_, "VACUUM INTO ?1") {}

void PrefsDatabase::CheckpointOnClose() {
  sqlite3_db_config(db_->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PrefsDatabase::Rollback() noexcept {
  if (sqlite3_get_autocommit(db_->Handle()) != 0) return;
  try {
    rollback_.Run();
  } catch (const SqliteError&) {
    // SQLite has then rolled back on its own or will when the connection closes.
  }
}

std::int64_t PrefsDatabase::DataVersion() {
  ResetOnExit reset(dataVersion_);
  if (!dataVersion_.Step()) db_->Fail(SQLITE_ERROR, "cannot read the data version of store file");
  return dataVersion_.ColumnInt64(0);
}

void PrefsDatabase::QuickCheck() {
  // A row against the type column's CHECK is one bad value, which LoadInto finds and
  // which costs only its key; the check is for the file's structure.
  db_->Execute("PRAGMA ignore_check_constraints=ON");
  std::string verdict;
  {
    ResetOnExit reset(quickCheck_);
    if (!quickCheck_.Step()) db_->Fail(SQLITE_CORRUPT, "cannot check store file");
    verdict = quickCheck_.ColumnText(0);
  }
  db_->Execute("PRAGMA ignore_check_constraints=OFF");
  if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "store file '" + FileName() + "' is damaged: " + verdict);
}

namespace {

const KeyType* FindKeyType(std::span<const KeyType> keyTypes, std::string_view key) {
  for (const KeyType& k : keyTypes) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

}  // namespace

std::vector<BadEntry> PrefsDatabase::LoadInto(EntryMap& mirror, std::span<const KeyType> keyTypes) {
  mirror.Clear();
  std::vector<BadEntry> bad;
  ResetOnExit reset(selectAll_);
  while (selectAll_.Step()) {
    const std::string_view key = selectAll_.ColumnText(0);
    const bool keyIsText = selectAll_.ColumnInt64(1) != 0;
    const std::int64_t type = selectAll_.ColumnInt64(2);
    const std::int64_t value = selectAll_.ColumnInt64(3);
    const bool isInt = type == kIntType && selectAll_.ColumnInt64(4) != 0 &&
                       value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    const bool isText = type == kTextType && selectAll_.ColumnInt64(6) != 0;
    const KeyType* expected = FindKeyType(keyTypes, key);
    const bool good = keyIsText && (isInt || isText) &&
                      (expected == nullptr || expected->type == (isInt ? StoredType::Int : StoredType::Text));
    if (!good) {
      bad.push_back({std::string(key), keyIsText});
    } else if (isInt) {
      mirror.SetInt(key, static_cast<int>(value));
    } else {
      mirror.SetString(key, selectAll_.ColumnText(5));
    }
  }
  return bad;
}

void PrefsDatabase::CopyTo(const std::filesystem::path& file) {
  const std::string name = file.string();
  copyTo_.Bind(1, std::string_view(name)).Run();
}

void PrefsDatabase::PutInt(std::string_view key, int value) {
  upsert_.Bind(1, key).Bind(2, kIntType).Bind(3, std::int64_t{value}).BindNull(4).Run();
}

void PrefsDatabase::PutText(std::string_view key, std::string_view text) {
  upsert_.Bind(1, key).Bind(2, kTextType).BindNull(3).Bind(4, text).Run();
}

void PrefsDatabase::Delete(std::string_view key) { deleteOne_.Bind(1, key).Run(); }

void PrefsDatabase::Delete(const BadEntry& entry) {
  if (entry.keyIsText) {
    deleteOne_.Bind(1, std::string_view(entry.key));
  } else {
    deleteOne_.BindBlob(1, entry.key);
  }
  deleteOne_.Run();
}

}  // namespace platform::sqlite
