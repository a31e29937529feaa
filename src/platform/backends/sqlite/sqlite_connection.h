#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Thin owners of an SQLite connection and its prepared statements; every failure
// becomes an SqliteError naming the file and carrying SQLite's message.
namespace platform::sqlite {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  // SQLite's primary result code (SQLITE_NOTADB, SQLITE_FULL, ...).
  int Code() const { return code_; }

 private:
  int code_;
};

class Connection {
 public:
  // Opens or creates the file for reading and writing.
  explicit Connection(const std::filesystem::path& file);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* Handle() const { return db_; }
  const std::string& FileName() const { return fileName_; }

  // Runs SQL without keeping a statement, for one-time setup.
  void Execute(const char* sql);

  // The error of a failed call: "<action> '<file>': <SQLite's message>".
  SqliteError Error(int code, std::string_view action) const;
  [[noreturn]] void Fail(int code, std::string_view action) const { throw Error(code, action); }

 private:
  sqlite3* db_ = nullptr;
  std::string fileName_;
};

// A statement prepared once and run many times.
class Statement {
 public:
  Statement(Connection& connection, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The text must stay alive until the statement is reset.
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t value);
  Statement& BindNull(int index);
  // The bytes must stay alive until the statement is reset.
  Statement& BindBlob(int index, std::string_view bytes);

  // Advances; true while a row is ready. Resets the statement when it throws.
  bool Step();
  void Reset();
  // Steps to the end and resets, for statements that return no rows of interest.
  void Run();

  int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
  std::int64_t ColumnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string_view ColumnText(int column) const;

 private:
  void Check(int code);

  Connection& connection_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement at scope exit, so a query left early by an exception or a return
// does not hold its read snapshot open.
class ResetOnExit {
 public:
  explicit ResetOnExit(Statement& statement) : statement_(statement) {}
  ~ResetOnExit() { statement_.Reset(); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  Statement& statement_;
};

}  // namespace platform::sqlite
