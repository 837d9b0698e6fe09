#pragma once
// A prepared SQLite statement that is finalized with its owner; reused with Reset().
#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool IsValid() const { return statement_ != nullptr; }

  // Parameters count from 1. Text is bound without a copy: it must outlive the next Step().
  void BindInt(int index, std::int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view value);
  void BindNull(int index);

  // Returns SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Makes the statement ready for the next use and drops its bindings.
  void Reset();

  // Columns count from 0; valid after Step() returned SQLITE_ROW.
  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string_view ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
