#pragma once
// A table of rows of its own in a store's file, beside the keys and never mixed with them:
// its owner declares its name and its columns' types when the store opens, and the store keeps
// its rows in memory in order and saves them whole with the keys' next commit. An older file
// without the table gets it; a table of that name in another layout makes the file "altered".
#include <string>
#include <vector>

#include "engine/storage/sqlite_connection.h"
#include "engine/storage/stored_value.h"

namespace engine {

struct RowTableSchema {
  struct Column {
    std::string name;
    ValueType type;
  };
  // Lower-case letters, digits and underscores, starting with a letter ("kv" is the keys').
  std::string name;
  std::vector<Column> columns;
};

using StoredRow = std::vector<StoredValue>;

namespace row_table {

// Whether the name and the column names are plain identifiers and the table is not the keys'.
bool IsValid(const RowTableSchema& table);
enum class Layout { Missing, Matches, Differs, Failed };
// What the file holds under the table's name.
Layout Inspect(SqliteConnection& db, const RowTableSchema& table, std::string* detail);
// Returns an SQLite result code.
int Create(SqliteConnection& db, const RowTableSchema& table);
// The rows in order; a row whose cells do not hold the declared types is skipped and counted.
// Returns an SQLite result code.
int Load(SqliteConnection& db, const RowTableSchema& table, std::vector<StoredRow>* rows,
         std::size_t* skipped);
// Replaces the table's rows, inside the caller's transaction. Returns an SQLite result code.
int Replace(SqliteConnection& db, const RowTableSchema& table, const std::vector<StoredRow>& rows);
// Whether a row fits the table: as many values as columns, each of its column's type.
bool Fits(const RowTableSchema& table, const StoredRow& row);

}  // namespace row_table
}  // namespace engine
