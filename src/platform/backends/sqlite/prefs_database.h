#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/sqlite/sqlite_connection.h"
#include "platform/store/entry_map.h"

namespace platform::sqlite {

// A row that is not a value the store can hand out: a key stored as bytes rather than
// text (a second copy of a key under the same letters), a type the table does not know,
// an integer that is not a 32-bit integer, a text that is not text, or a value of the
// other type than its key's.
struct BadEntry {
  std::string key;  // the stored key's bytes
  bool keyIsText = true;
};

// The SQL side of the SQLite store: one connection in WAL mode on one table of
// entries, with every statement prepared once. Transactions are left to the caller.
// Failures throw SqliteError naming the file.
class PrefsDatabase {
 public:
  explicit PrefsDatabase(const std::filesystem::path& file);

  const std::string& FileName() const { return db_->FileName(); }

  // A connection opens with checkpoint-on-close off, so that closing it on a damaged
  // file leaves the file and its -wal untouched; this turns it on once the file
  // proved readable, so a clean close folds the -wal back into the file.
  void CheckpointOnClose();

  void BeginRead() { beginRead_.Run(); }
  // Takes the write lock up front, waiting for other writers, so that what the
  // transaction reads cannot change before it commits.
  void BeginWrite() { beginWrite_.Run(); }
  void Commit() { commit_.Run(); }
  // Ends any open transaction; safe to call when none is open.
  void Rollback() noexcept;

  // SQLite's quick check of the file's structure (pages, their links and their cells);
  // throws SqliteError with SQLITE_CORRUPT naming the first fault it finds.
  void QuickCheck();

  // Changes whenever another connection commits; this connection's own commits leave it.
  std::int64_t DataVersion();
  // Replaces the contents of mirror by the table's good rows; returns the bad ones, left out.
  std::vector<BadEntry> LoadInto(EntryMap& mirror, std::span<const KeyType> keyTypes);

  // A consistent copy of the whole store, what its -wal holds included, as a new file.
  void CopyTo(const std::filesystem::path& file);

  void PutInt(std::string_view key, int value);
  void PutText(std::string_view key, std::string_view text);
  void Delete(std::string_view key);
  void Delete(const BadEntry& entry);
  void DeleteAll() { deleteAll_.Run(); }

 private:
  std::unique_ptr<Connection> db_;
  Statement beginRead_;
  Statement beginWrite_;
  Statement commit_;
  Statement rollback_;
  Statement quickCheck_;
  Statement dataVersion_;
  Statement selectAll_;
  Statement upsert_;
  Statement deleteOne_;
  Statement deleteAll_;
  Statement copyTo_;
};

}  // namespace platform::sqlite
