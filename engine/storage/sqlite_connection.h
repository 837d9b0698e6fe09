#pragma once
// One SQLite database handle, closed with its owner. Calls return SQLite result codes so the
// caller can tell a damaged file (SQLITE_CORRUPT, SQLITE_NOTADB) from any other failure.
#include <string>

#include "engine/storage/sqlite_statement.h"

struct sqlite3;

namespace engine {

class SqliteConnection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Opens read-write, creating the file if it is missing; ":memory:" opens a private
  // in-memory database. On failure the connection stays closed and ErrorMessage() says why.
  int Open(const std::string& filename);
  void Close();
  // Copies the whole of `from` into `to` as one consistent snapshot (SQLite's online backup).
  static bool Backup(SqliteConnection& from, SqliteConnection& to);
  bool IsOpen() const { return db_ != nullptr; }
  // SQLite quietly falls back to read-only when the file is write-protected.
  bool IsReadOnly() const;
  // True while a transaction is open (after BEGIN, before COMMIT or ROLLBACK).
  bool InTransaction() const;

  int Exec(const char* sql);
  int Prepare(const char* sql, SqliteStatement* statement, bool persistent = false);

  // The primary result code and message of the last failed call.
  int ErrorCode() const;
  std::string ErrorMessage() const;

 private:
  sqlite3* db_ = nullptr;
  std::string open_error_;
  int open_code_ = 0;
};

// Whether a result code says the file itself is damaged or not a database at all.
bool IsDamagedFileCode(int code);

}  // namespace engine
