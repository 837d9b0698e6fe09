/*
 * Owns one sqlite3 handle, where a null handle means closed. A failed Open keeps the message and
 * code in the object, because the handle that carried them is closed at once, and the error
 * getters answer from those copies while nothing is open. Prepare hands the compiled statement to
 * a SqliteStatement, which finalizes it.
 */
#include "engine/storage/sqlite_connection.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteConnection::~SqliteConnection() { Close(); }

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      open_error_(std::move(other.open_error_)),
      open_code_(other.open_code_) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  // Moving onto itself would otherwise close the handle it is about to keep.
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
    open_error_ = std::move(other.open_error_);
    open_code_ = other.open_code_;
  }
  return *this;
}

int SqliteConnection::Open(const std::string& filename) {
  Close();
  open_error_.clear();
  open_code_ = SQLITE_OK;
  sqlite3* db = nullptr;
  // NOMUTEX leaves out SQLite's own locking, so two threads must not use a connection at once.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(filename.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and has to be closed;
    // it is null only when memory ran out.
    open_error_ = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    open_code_ = rc & 0xff;
    sqlite3_close_v2(db);
    return open_code_;
  }
  sqlite3_extended_result_codes(db, 0);
  db_ = db;
  return SQLITE_OK;
}

void SqliteConnection::Close() {
  // close_v2 defers the close until any statement still alive is finalized.
  if (db_ != nullptr) sqlite3_close_v2(std::exchange(db_, nullptr));
}

bool SqliteConnection::Backup(SqliteConnection& from, SqliteConnection& to) {
  if (from.db_ == nullptr || to.db_ == nullptr) return false;
  sqlite3_backup* backup = sqlite3_backup_init(to.db_, "main", from.db_, "main");
  if (backup == nullptr) return false;
  int rc;
  // Another process may be writing the source: a busy moment is waited out briefly.
  for (int tries = 0; (rc = sqlite3_backup_step(backup, -1)) != SQLITE_DONE; ++tries) {
    // At most 100 waits of 20 ms, about two seconds.
    if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || tries >= 100) break;
    sqlite3_sleep(20);
  }
  // Needed on failure too: it ends the backup and releases its locks.
  sqlite3_backup_finish(backup);
  return rc == SQLITE_DONE;
}

bool SqliteConnection::IsReadOnly() const {
  return db_ != nullptr && sqlite3_db_readonly(db_, "main") == 1;
}

bool SqliteConnection::InTransaction() const {
  // SQLite rolls back by itself after some errors, so the state is asked for, not tracked.
  return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

int SqliteConnection::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int SqliteConnection::Prepare(const char* sql, SqliteStatement* statement, bool persistent) {
  sqlite3_stmt* raw = nullptr;
  const unsigned flags = persistent ? SQLITE_PREPARE_PERSISTENT : 0;
  // A failed compile leaves raw null, so the caller's statement becomes invalid and its former one
  // is finalized.
  const int rc = sqlite3_prepare_v3(db_, sql, -1, flags, &raw, nullptr);
  *statement = SqliteStatement(raw);
  return rc;
}

int SqliteConnection::ErrorCode() const {
  if (db_ == nullptr) return open_code_;
  return sqlite3_errcode(db_) & 0xff;
}

std::string SqliteConnection::ErrorMessage() const {
  if (db_ == nullptr) return open_error_.empty() ? "database not open" : open_error_;
  return sqlite3_errmsg(db_);
}

bool IsDamagedFileCode(int code) {
  // Drops the extended part: SQLITE_CORRUPT_INDEX, 779, becomes 11, SQLITE_CORRUPT.
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace engine
