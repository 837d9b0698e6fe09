/*
 * Decides what an SQLite file holds before a store uses it, creates the store's table and turns
 * its rows into values. Inspect goes from the broadest question to the narrowest: file integrity,
 * then the list of objects, then the layout of the row tables and of kv itself. The first answer
 * that rules the file out ends it, so Valid means that all the steps passed. DecodeRow is as
 * strict with single rows.
 */
#include "engine/storage/key_value_schema.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower needs a value in the unsigned char range; a plain char may be negative.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Damage reported by either the caller's code or the connection is enough for Damaged; other
// errors, such as a locked file, give Failed, so the file is not treated as broken.
KeyValueSchema::State FailureState(const SqliteConnection& db, int rc, std::string* detail) {
  *detail = db.ErrorMessage();
  return IsDamagedFileCode(rc) || IsDamagedFileCode(db.ErrorCode()) ? KeyValueSchema::State::Damaged
                                                                    : KeyValueSchema::State::Failed;
}

struct Column {
  std::string_view name;
  std::string_view type;
  bool primary_key;
};
// The value column has no declared type, so SQLite keeps numbers and text in the class they were
// bound with, and DecodeRow can check that class.
constexpr std::array<Column, 3> kColumns = {{
    {"key", "TEXT", true},
    {"type", "INTEGER", false},
    {"value", "", false},
}};

}  // namespace

KeyValueSchema::State KeyValueSchema::Inspect(SqliteConnection& db, std::string* detail,
                                              const std::vector<RowTableSchema>& tables) {
  SqliteStatement check;
  // A torn or overwritten file often reads fine until a damaged page is touched; the quick
  // check touches every page of a small file, so the damage shows now and not mid-game.
  int rc = db.Prepare("PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) return FailureState(db, rc, detail);
  while ((rc = check.Step()) == SQLITE_ROW) {
    if (check.ColumnText(0) != "ok") {
      *detail = "integrity check: " + std::string(check.ColumnText(0));
      return State::Damaged;
    }
  }
  if (rc != SQLITE_DONE) return FailureState(db, rc, detail);

  SqliteStatement objects;
  rc = db.Prepare("SELECT type, name FROM sqlite_master", &objects);
  if (rc != SQLITE_OK) return FailureState(db, rc, detail);
  int count = 0;
  bool has_table = false;
  std::vector<const RowTableSchema*> present;
  while ((rc = objects.Step()) == SQLITE_ROW) {
    const bool isTable = objects.ColumnText(0) == "table";
    const RowTableSchema* own = nullptr;
    for (const RowTableSchema& t : tables) {
      if (isTable && objects.ColumnText(1) == t.name) own = &t;
    }
    if (own) {
      present.push_back(own);
      continue;
    }
    // Only objects outside the declared row tables are counted, indexes and views included. kv
    // plus one declared table gives 1, kv plus an unknown table gives 2 and ends as Altered, and a
    // declared table without kv ends as Foreign.
    ++count;
    if (isTable && objects.ColumnText(1) == kTable) has_table = true;
  }
  if (rc != SQLITE_DONE) return FailureState(db, rc, detail);
  if (count == 0 && present.empty()) return State::Empty;
  if (!has_table) return State::Foreign;
  if (count != 1) return State::Altered;
  for (const RowTableSchema* t : present) {
    switch (row_table::Inspect(db, *t, detail)) {
      case row_table::Layout::Matches:
      case row_table::Layout::Missing:
        break;
      case row_table::Layout::Differs:
        return State::Altered;
      case row_table::Layout::Failed:
        // row_table::Inspect returns a layout and no result code, so the code comes from the
        // connection.
        return FailureState(db, db.ErrorCode(), detail);
    }
  }

  SqliteStatement columns;
  rc = db.Prepare("PRAGMA table_info(kv)", &columns);
  if (rc != SQLITE_OK) return FailureState(db, rc, detail);
  std::size_t index = 0;
  while ((rc = columns.Step()) == SQLITE_ROW) {
    if (index >= kColumns.size()) return State::Altered;
    const Column& want = kColumns[index++];
    // table_info rows: cid, name, type, notnull, dflt_value, pk.
    if (!EqualsIgnoreCase(columns.ColumnText(1), want.name) ||
        !EqualsIgnoreCase(columns.ColumnText(2), want.type) ||
        (columns.ColumnInt(5) != 0) != want.primary_key)
      return State::Altered;
  }
  if (rc != SQLITE_DONE) return FailureState(db, rc, detail);
  // A fourth column has already ended the loop as Altered; this catches a table with fewer than
  // three.
  return index == kColumns.size() ? State::Valid : State::Altered;
}

// A float row holds a REAL; NaN is kept as NULL, which is what SQLite makes of a NaN anyway.
bool KeyValueSchema::DecodeRow(SqliteStatement& rows, StoredValue* value) {
  const std::int64_t type = rows.ColumnInt(1);
  const int column_type = rows.ColumnType(2);
  switch (type) {
    case static_cast<int>(ValueType::Int): {
      if (column_type != SQLITE_INTEGER) return false;
      const std::int64_t v = rows.ColumnInt(2);
      // SQLite integers have 64 bits: 2147483648 is refused here instead of being wrapped into an
      // int32.
      if (v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max())
        return false;
      *value = static_cast<std::int32_t>(v);
      return true;
    }
    case static_cast<int>(ValueType::Float):
      if (column_type == SQLITE_NULL) {
        *value = std::numeric_limits<float>::quiet_NaN();
        return true;
      }
      if (column_type != SQLITE_FLOAT) return false;
      *value = static_cast<float>(rows.ColumnDouble(2));
      return true;
    case static_cast<int>(ValueType::String):
      if (column_type != SQLITE_TEXT) return false;
      *value = std::string(rows.ColumnText(2));
      return true;
    default:
      return false;
  }
}

int KeyValueSchema::Create(SqliteConnection& db) {
  // A WITHOUT ROWID table has no separate entry for its primary key in sqlite_master, so kv adds
  // just one object to Inspect's count.
  return db.Exec(
      "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
      "WITHOUT ROWID");
}

}  // namespace engine
