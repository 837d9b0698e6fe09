#include "engine/storage/store_salvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "engine/storage/key_value_schema.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/sqlite_connection.h"
#include "engine/storage/sqlite_statement.h"
#include "engine/storage/store_page_scanner.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path WithSuffix(const fs::path& path, const char* suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// A number from a one-value query, or -1 when the query fails.
long long QueryNumber(SqliteConnection& db, const char* sql) {
  SqliteStatement statement;
  if (db.Prepare(sql, &statement) != SQLITE_OK || statement.Step() != SQLITE_ROW) return -1;
  return statement.ColumnInt(0);
}

}  // namespace

StoreSalvage::Result StoreSalvage::Read(const fs::path& file) {
  const fs::path scratch = WithSuffix(file, ".salvage");
  std::error_code ec;
  fs::copy_file(file, scratch, fs::copy_options::overwrite_existing, ec);
  if (fs::exists(WithSuffix(file, "-wal"), ec)) {
    fs::copy_file(WithSuffix(file, "-wal"), WithSuffix(scratch, "-wal"),
                  fs::copy_options::overwrite_existing, ec);
  }

  // A page count in the header that disagrees with the file's length makes SQLite refuse
  // every page; with the count cleared, SQLite takes the length of the file instead.
  {
    std::fstream header(scratch, std::ios::in | std::ios::out | std::ios::binary);
    if (header && fs::file_size(scratch, ec) >= 100) {
      header.seekp(28);
      header.write("\0\0\0\0", 4);
    }
  }

  std::map<std::string, StoredValue> found;
  std::set<std::string> unreadable;
  long long counted = -1;
  long long kept = -1;
  {
    SqliteConnection db;
    if (db.Open(scratch.string()) == SQLITE_OK) {
      // Forwards until the first damaged page, then backwards from the other end up to it.
      for (const char* sql : {"SELECT key, type, value FROM kv",
                              "SELECT key, type, value FROM kv ORDER BY key DESC"}) {
        SqliteStatement rows;
        if (db.Prepare(sql, &rows) != SQLITE_OK) continue;
        while (rows.Step() == SQLITE_ROW) {
          std::string key(rows.ColumnText(0));
          if (found.count(key) != 0 || unreadable.count(key) != 0) continue;
          StoredValue value;
          if (KeyValueSchema::DecodeRow(rows, &value)) {
            found.emplace(std::move(key), std::move(value));
          } else {
            unreadable.insert(std::move(key));
          }
        }
      }
      counted = QueryNumber(db, "SELECT count(*) FROM kv");
      kept = QueryNumber(db, "PRAGMA user_version");
    }
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    fs::remove(WithSuffix(scratch, suffix), ec);
  // Where the tree is broken, the rows on the pages that are left are read one by one; what
  // SQLite read above (through the journal too) stays the newer word.
  for (auto& [key, value] : StorePageScanner::Scan(file)) {
    if (unreadable.count(key) == 0) found.emplace(key, std::move(value));
  }

  Result result;
  for (auto& [key, value] : found) result.entries.push_back({key, std::move(value)});
  result.total = std::max<std::size_t>({found.size() + unreadable.size(),
                                        counted > 0 ? static_cast<std::size_t>(counted) : 0,
                                        kept > 0 ? static_cast<std::size_t>(kept) : 0});
  return result;
}

}  // namespace engine
