#include "engine/storage/key_value_schema.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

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
constexpr std::array<Column, 3> kColumns = {{
    {"key", "TEXT", true},
    {"type", "INTEGER", false},
    {"value", "", false},
}};

}  // namespace

KeyValueSchema::State KeyValueSchema::Inspect(SqliteConnection& db, std::string* detail) {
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
  while ((rc = objects.Step()) == SQLITE_ROW) {
    ++count;
    if (objects.ColumnText(0) == "table" && objects.ColumnText(1) == kTable) has_table = true;
  }
  if (rc != SQLITE_DONE) return FailureState(db, rc, detail);
  if (count == 0) return State::Empty;
  if (count != 1 || !has_table) return State::Foreign;

  SqliteStatement columns;
  rc = db.Prepare("PRAGMA table_info(kv)", &columns);
  if (rc != SQLITE_OK) return FailureState(db, rc, detail);
  std::size_t index = 0;
  while ((rc = columns.Step()) == SQLITE_ROW) {
    if (index >= kColumns.size()) return State::Foreign;
    const Column& want = kColumns[index++];
    // table_info rows: cid, name, type, notnull, dflt_value, pk.
    if (!EqualsIgnoreCase(columns.ColumnText(1), want.name) ||
        !EqualsIgnoreCase(columns.ColumnText(2), want.type) ||
        (columns.ColumnInt(5) != 0) != want.primary_key)
      return State::Foreign;
  }
  if (rc != SQLITE_DONE) return FailureState(db, rc, detail);
  return index == kColumns.size() ? State::Valid : State::Foreign;
}

int KeyValueSchema::Create(SqliteConnection& db) {
  return db.Exec(
      "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
      "WITHOUT ROWID");
}

}  // namespace engine
