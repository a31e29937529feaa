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
  // In WAL mode NORMAL writes each commit to the log before the commit returns but
  // leaves the fsync to checkpoints: a commit outlives the process being killed, only
  // a power cut or kernel crash can take back the last ones.
  db->Execute("PRAGMA synchronous=NORMAL");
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
      dataVersion_(*db_, "PRAGMA data_version"),
      selectAll_(*db_, "SELECT key, type, int_value, text_value FROM entries"),
      upsert_(*db_, "INSERT OR REPLACE INTO entries (key, type, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"),
      deleteOne_(*db_, "DELETE FROM entries WHERE key = ?1"),
      deleteAll_(*db_, "DELETE FROM entries") {}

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

void PrefsDatabase::LoadInto(EntryMap& mirror) {
  mirror.Clear();
  ResetOnExit reset(selectAll_);
  while (selectAll_.Step()) {
    const std::string_view key = selectAll_.ColumnText(0);
    const std::int64_t type = selectAll_.ColumnInt64(1);
    const std::int64_t value = selectAll_.ColumnInt64(2);
    if (type == kIntType && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      mirror.SetInt(key, static_cast<int>(value));
    } else if (type == kTextType) {
      mirror.SetString(key, selectAll_.ColumnText(3));
    } else {
      throw SqliteError(SQLITE_MISMATCH,
                        "store file '" + FileName() + "' holds a malformed entry under key '" + std::string(key) + "'");
    }
  }
}

void PrefsDatabase::PutInt(std::string_view key, int value) {
  upsert_.Bind(1, key).Bind(2, kIntType).Bind(3, std::int64_t{value}).BindNull(4).Run();
}

void PrefsDatabase::PutText(std::string_view key, std::string_view text) {
  upsert_.Bind(1, key).Bind(2, kTextType).BindNull(3).Bind(4, text).Run();
}

void PrefsDatabase::Delete(std::string_view key) { deleteOne_.Bind(1, key).Run(); }

}  // namespace platform::sqlite
