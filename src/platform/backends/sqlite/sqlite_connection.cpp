/*
 * SQLite failures become exceptions here, worded from the connection's latest error message, which
 * has to be read before another call on that connection replaces it. A statement is prepared once
 * and then goes through rounds of bind, step, read columns and reset. It borrows its connection,
 * so it must be destroyed first.
 */
#include "platform/backends/sqlite/sqlite_connection.h"

namespace platform::sqlite {

namespace {

constexpr int kBusyTimeoutMs = 10'000;

}  // namespace

Connection::Connection(const std::filesystem::path& file) : fileName_(file.string()) {
  // NOMUTEX: a store is used from one thread, so SQLite's own locking is wasted work.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(fileName_.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    if (db_ == nullptr) throw SqliteError(code, "cannot open store file '" + fileName_ + "': " + sqlite3_errstr(code));
    // Copied because the text belongs to the handle closed next. The destructor does not run when
    // a constructor throws, so the handle is closed here.
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_close(db_);
    throw SqliteError(code & 0xff, "cannot open store file '" + fileName_ + "': " + message);
  }
  // Writers from other processes wait for each other instead of failing at once.
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

// While a statement is still unfinalized, this close fails with SQLITE_BUSY and leaves the
// connection open.
Connection::~Connection() { sqlite3_close(db_); }

void Connection::Execute(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(code, "cannot set up store file");
}

SqliteError Connection::Error(int code, std::string_view action) const {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5,
  // SQLITE_BUSY.
  return SqliteError(code & 0xff, std::string(action) + " '" + fileName_ + "': " + sqlite3_errmsg(db_));
}

Statement::Statement(Connection& connection, const char* sql) : connection_(connection) {
  const int code = sqlite3_prepare_v3(connection.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (code != SQLITE_OK) connection.Fail(code, "SQLite error on store file");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLite refuses to bind to a statement that was stepped and not yet reset.
  Check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(stmt_, index, value));
  return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
  Check(sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_STATIC));
  return *this;
}

Statement& Statement::BindNull(int index) {
  Check(sqlite3_bind_null(stmt_, index));
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Neither a row nor the end, so this throws; the return below only satisfies the compiler.
  Check(code);
  return false;
}

// The result is ignored because it repeats the failure of the last step, which Step has already
// thrown. Bound values survive a reset.
void Statement::Reset() { sqlite3_reset(stmt_); }

void Statement::Run() {
  ResetOnExit reset(*this);
  while (Step()) {
  }
}

std::string_view Statement::ColumnText(int column) const {
  // Pointer first, then size: fetching the text may convert the value and change its size.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
  // SQL NULL reads as an empty view. The view points into SQLite's memory, so copy it before the
  // next step or reset.
  return text == nullptr ? std::string_view() : std::string_view(text, size);
}

void Statement::Check(int code) {
  if (code == SQLITE_OK) return;
  // Take the message before the reset, which may replace it.
  SqliteError error = connection_.Error(code, "SQLite error on store file");
  sqlite3_reset(stmt_);
  throw error;
}

}  // namespace platform::sqlite
