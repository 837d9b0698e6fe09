#pragma once
// The one table a key-value store file holds, and the check that a file holds that and nothing
// else, so a store never writes into a database that belongs to something else.
#include <string>

#include "engine/storage/sqlite_connection.h"

namespace engine {

class KeyValueSchema {
 public:
  enum class State {
    Empty,    // a new or empty database: the table can be created
    Valid,    // exactly the store's table
    Foreign,  // a readable database with other tables or another shape
    Damaged,  // not a database, or failing its integrity check
    Failed,   // could not be read for another reason (locked, I/O); the connection says why
  };

  static constexpr const char* kTable = "kv";

  // For Damaged and Failed, `detail` says what went wrong.
  static State Inspect(SqliteConnection& db, std::string* detail);
  // Returns an SQLite result code.
  static int Create(SqliteConnection& db);
};

}  // namespace engine
