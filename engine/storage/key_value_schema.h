#pragma once
// The one table a key-value store file holds, and the check that a file holds that and nothing
// else, so a store never writes into a database that belongs to something else.
#include <string>
#include <vector>

#include "engine/storage/row_table.h"
#include "engine/storage/sqlite_connection.h"
#include "engine/storage/sqlite_statement.h"
#include "engine/storage/stored_value.h"

namespace engine {

class KeyValueSchema {
 public:
  enum class State {
    Empty,    // a new or empty database: the table can be created
    Valid,    // exactly the store's table
    Foreign,  // a readable database without the store's table: not a store at all
    Altered,  // the store's table next to other tables, or the table in another shape
    Damaged,  // not a database, or failing its integrity check
    Failed,   // could not be read for another reason (locked, I/O); the connection says why
  };

  static constexpr const char* kTable = "kv";

  // For Damaged and Failed, `detail` says what went wrong. The owner's row tables may stand
  // beside the store's table (or be missing, to be created); in another layout they alter it.
  static State Inspect(SqliteConnection& db, std::string* detail,
                       const std::vector<RowTableSchema>& tables = {});
  // Returns an SQLite result code.
  static int Create(SqliteConnection& db);
  // One row of "SELECT key, type, value": false when its type and value do not match.
  static bool DecodeRow(SqliteStatement& row, StoredValue* value);
};

}  // namespace engine
