/*
 * Turns declared table layouts into SQL and moves rows whole between an SQLite table and memory.
 * Names are spliced into the SQL text, since SQLite cannot bind an identifier as a parameter, so a
 * schema has to pass IsValid before the other functions see it. The first column holds the row's
 * index, so declared column i is result column i + 1 when reading and parameter i + 2 when
 * writing. Decode checks cell types coming from the file, and Fits checks rows before they are
 * written.
 */
#include "engine/storage/row_table.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/storage/sqlite_statement.h"

namespace engine::row_table {
namespace {

bool Identifier(const std::string& name) {
  // The cast keeps a negative char out of islower, where it would be undefined behaviour.
  if (name.empty() || !std::islower(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    if (!std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
      return false;
  }
  return true;
}

// Create writes these words and Inspect compares them with the file's, so changing one makes
// existing tables read as Differs.
const char* SqlType(ValueType type) {
  switch (type) {
    case ValueType::Int:
      return "INTEGER";
    case ValueType::Float:
      return "REAL";
    case ValueType::String:
      return "TEXT";
  }
  return "";
}

// Every column after the row's place in the table.
std::string ColumnList(const RowTableSchema& table) {
  std::string list = "position";
  for (const auto& c : table.columns) list += ", " + c.name;
  return list;
}

// Checks the storage class before reading, because SQLite would otherwise convert: text such as
// "abc" asked for as an integer comes back as 0.
bool Decode(const SqliteStatement& rows, int column, ValueType type, StoredValue* value) {
  const int kind = rows.ColumnType(column);
  switch (type) {
    case ValueType::Int: {
      if (kind != SQLITE_INTEGER) return false;
      const std::int64_t v = rows.ColumnInt(column);
      // SQLite integers have 64 bits; 2147483648 is refused here instead of wrapping to a negative
      // number.
      if (v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max())
        return false;
      *value = static_cast<std::int32_t>(v);
      return true;
    }
    case ValueType::Float:
      // Replace stores NaN as NULL, so NULL is a value here, while for the other types it makes
      // the row unfit.
      if (kind == SQLITE_NULL) {
        *value = std::numeric_limits<float>::quiet_NaN();
        return true;
      }
      if (kind != SQLITE_FLOAT && kind != SQLITE_INTEGER) return false;
      *value = static_cast<float>(rows.ColumnDouble(column));
      return true;
    case ValueType::String:
      if (kind != SQLITE_TEXT) return false;
      *value = std::string(rows.ColumnText(column));
      return true;
  }
  return false;
}

}  // namespace

bool IsValid(const RowTableSchema& table) {
  if (!Identifier(table.name) || table.name == "kv" || table.columns.empty()) return false;
  for (const auto& c : table.columns) {
    if (!Identifier(c.name) || c.name == "position") return false;
  }
  return true;
}

Layout Inspect(SqliteConnection& db, const RowTableSchema& table, std::string* detail) {
  SqliteStatement columns;
  // The name is a checked identifier, never text from outside.
  if (db.Prepare(("PRAGMA table_info(" + table.name + ")").c_str(), &columns) != SQLITE_OK) {
    *detail = db.ErrorMessage();
    return Layout::Failed;
  }
  std::size_t index = 0;
  int rc;
  bool differs = false;
  while ((rc = columns.Step()) == SQLITE_ROW) {
    // table_info rows: cid, name, type, notnull, dflt_value, pk.
    const std::string name(columns.ColumnText(1));
    const std::string type(columns.ColumnText(2));
    if (index == 0) {
      differs |= name != "position" || type != "INTEGER";
    } else if (index - 1 < table.columns.size()) {
      differs |=
          name != table.columns[index - 1].name || type != SqlType(table.columns[index - 1].type);
    } else {
      differs = true;
    }
    ++index;
  }
  if (rc != SQLITE_DONE) {
    *detail = db.ErrorMessage();
    return Layout::Failed;
  }
  // table_info gives no rows and no error for an unknown table.
  if (index == 0) return Layout::Missing;
  // The count catches columns missing at the end, which the loop cannot see: two declared columns
  // need index 3, and a table with only the first of them stops at 2.
  return differs || index != table.columns.size() + 1 ? Layout::Differs : Layout::Matches;
}

int Create(SqliteConnection& db, const RowTableSchema& table) {
  std::string sql = "CREATE TABLE " + table.name + " (position INTEGER NOT NULL";
  for (const auto& c : table.columns) sql += std::string(", ") + c.name + " " + SqlType(c.type);
  sql += ")";
  return db.Exec(sql.c_str());
}

int Load(SqliteConnection& db, const RowTableSchema& table, std::vector<StoredRow>* rows,
         std::size_t* skipped) {
  SqliteStatement select;
  const std::string sql =
      "SELECT " + ColumnList(table) + " FROM " + table.name + " ORDER BY position";
  int rc = db.Prepare(sql.c_str(), &select);
  if (rc != SQLITE_OK) return rc;
  // A failed Prepare leaves the caller's rows alone; an error while stepping leaves those read so
  // far.
  rows->clear();
  while ((rc = select.Step()) == SQLITE_ROW) {
    StoredRow row(table.columns.size());
    bool fits = true;
    for (std::size_t i = 0; i < table.columns.size() && fits; ++i)
      fits = Decode(select, static_cast<int>(i + 1), table.columns[i].type, &row[i]);
    if (fits) {
      rows->push_back(std::move(row));
    } else {
      // Adds to the caller's count, which is not reset here.
      ++*skipped;
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Replace(SqliteConnection& db, const RowTableSchema& table, const std::vector<StoredRow>& rows) {
  // The old rows go first, so a failure further down leaves the table partly filled until the
  // caller rolls back.
  int rc = db.Exec(("DELETE FROM " + table.name).c_str());
  if (rc != SQLITE_OK) return rc;
  std::string sql = "INSERT INTO " + table.name + " (" + ColumnList(table) + ") VALUES (?1";
  // Two columns give VALUES (?1, ?2, ?3).
  for (std::size_t i = 0; i < table.columns.size(); ++i) sql += ", ?" + std::to_string(i + 2);
  sql += ")";
  SqliteStatement insert;
  rc = db.Prepare(sql.c_str(), &insert);
  if (rc != SQLITE_OK) return rc;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    insert.BindInt(1, static_cast<std::int64_t>(r));
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      const int at = static_cast<int>(i + 2);
      // The index is not checked: rows must already have passed Fits.
      const StoredValue& v = rows[r][i];
      if (const auto* n = std::get_if<std::int32_t>(&v)) {
        insert.BindInt(at, *n);
      } else if (const auto* f = std::get_if<float>(&v)) {
        if (std::isnan(*f)) {
          insert.BindNull(at);
        } else {
          insert.BindDouble(at, *f);
        }
      } else {
        insert.BindText(at, std::get<std::string>(v));
      }
    }
    rc = insert.Step();
    // Reset comes before the check so that the text bindings are dropped on failure too.
    insert.Reset();
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

bool Fits(const RowTableSchema& table, const StoredRow& row) {
  if (row.size() != table.columns.size()) return false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (TypeOf(row[i]) != table.columns[i].type) return false;
  }
  return true;
}

}  // namespace engine::row_table
