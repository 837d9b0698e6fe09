#pragma once
// A persisted store of typed values under case-sensitive string keys, backed by one SQLite
// table. Every key is loaded into memory when the store opens and reads are served from
// memory. Writes land in memory at once and mark the key dirty; Commit() writes all dirty keys
// in one transaction and touches nothing on disk when nothing is dirty.
//
// Durability: WAL journal with synchronous=NORMAL. A commit that has returned survives the
// process being killed at any moment; only a power cut or OS crash can lose the latest commits,
// and even then the file stays consistent.
//
// Row tables declared at open (RowTableSchema) live in the same file, each a table of its own
// beside the keys; their rows are in memory too and are saved whole in the same transaction.
//
// Not thread-safe: one thread (the main loop) owns a store.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/row_table.h"
#include "engine/storage/sqlite_connection.h"
#include "engine/storage/sqlite_statement.h"
#include "engine/storage/stored_value.h"

namespace engine {

struct KeyValueEntry {
  std::string key;
  StoredValue value;
};

class KeyValueStore {
 public:
  struct OpenOptions {
    // A file that is not a store at all (no database, or a database without the store's
    // table) is refused and left as it is, since it may be anything of the user's; a caller
    // that owns the path (the game's own data folder) may have it moved aside instead.
    bool moveAsideForeignFiles = false;
    // The owner's row tables; an older file without one gets it.
    std::vector<RowTableSchema> tables;
  };
  // What came back from a damaged file.
  struct Salvage {
    std::size_t recovered = 0;
    std::size_t total = 0;
    std::filesystem::path aside;  // where the damaged file now lies
  };

  // Opens the store file at `path`, creating it when missing: the file readable by its owner
  // only (0600), a folder it creates likewise (0700). A damaged store file (torn, truncated,
  // failing its integrity check, or with tables added) is salvaged: every entry that still
  // reads is kept and saved to a fresh file at `path`, the damaged one is moved aside (see
  // CorruptFileMover), and salvage() says how it went.
  // Throws StorageError, naming the path, when the file is not a store, or the folder or file
  // cannot be created, opened or written: a store never runs without being able to save.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& path,
                                             OpenOptions options);
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& path) {
    return Open(path, OpenOptions{});
  }
  // Makes `folder` (and what leads to it) when missing, the folder itself readable by its
  // owner only; errors show when the store is opened there.
  static void CreateFolder(const std::filesystem::path& folder);
  // A consistent copy of the store file at `from` (which another process may be writing) at
  // `to`; false, with `error`, when it cannot be made.
  static bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string* error);
  // The same store with its database in memory: nothing reaches the disk.
  static std::unique_ptr<KeyValueStore> OpenInMemory(std::vector<RowTableSchema> tables = {});

  // Commits what is still dirty; a failure is logged with the number of changes lost.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // An absent key, or one holding another type, reads as `fallback`. No allocation.
  std::int32_t ReadInt(std::string_view key, std::int32_t fallback = 0) const;
  float ReadFloat(std::string_view key, float fallback = 0.0f) const;
  // The view stays valid until the key is written again or the store is destroyed.
  std::string_view ReadString(std::string_view key, std::string_view fallback = {}) const;
  bool Contains(std::string_view key) const;
  // The value under `key`, or nullptr; valid until the key is written again.
  const StoredValue* Find(std::string_view key) const;

  // Replaces value and type. Writing the value a key already holds changes nothing.
  void WriteInt(std::string_view key, std::int32_t value);
  void WriteFloat(std::string_view key, float value);
  void WriteString(std::string_view key, std::string_view value);
  void Write(std::string_view key, const StoredValue& value);

  // Writes every dirty key in one transaction. Returns true when everything is on disk (also
  // when nothing was dirty, which does no disk work). On failure the transaction is rolled
  // back, the keys stay dirty for the next attempt, and the first failure in a row is logged.
  bool Commit();

  // The rows of a row table declared at open, in order; empty for any other name.
  const std::vector<StoredRow>& Rows(std::string_view table) const;
  // Replaces a declared table's rows, saved by the next Commit. False, changing nothing, for a
  // table not declared or a row that does not fit its columns.
  bool ReplaceRows(std::string_view table, std::vector<StoredRow> rows);
  // The row tables declared at open.
  const std::vector<RowTableSchema>& tables() const { return tables_; }

  std::size_t Size() const { return entries_.size(); }
  // Changed keys, and row tables with changed rows.
  std::size_t DirtyCount() const;
  // Whether the latest Commit failed.
  bool CommitFailing() const { return commit_failing_; }
  // Transactions written since the store opened.
  std::uint64_t CommitCount() const { return commits_; }
  // Every key with its value, sorted by key.
  std::vector<KeyValueEntry> Entries() const;
  // The file, or empty for an in-memory store.
  const std::filesystem::path& path() const { return path_; }
  // Set when Open found the file damaged.
  const std::optional<Salvage>& salvage() const { return salvage_; }

 private:
  struct Entry {
    StoredValue value;
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  enum class AttachResult { Ok, Damaged, Failed };

  explicit KeyValueStore(std::filesystem::path path) : path_(std::move(path)) {}

  // `foreign`, when given, is set when the file is a database without the store's table.
  // Takes the row tables declared at open, each with no rows yet; throws if one is not a plain
  // name with plain columns.
  void DeclareTables(std::vector<RowTableSchema> tables);
  AttachResult Attach(const std::string& filename, bool on_disk, std::string* reason,
                      bool* foreign);
  AttachResult Load(std::string* reason);
  void Detach();
  bool WriteDirty(std::string* reason);
  // When the file was deleted while open, makes a new one at the same path and marks every key
  // dirty so the next write saves the whole store; false, with a reason, when that fails.
  bool RecreateRemovedFile(std::string* reason);
  void MarkDirty(Map::value_type& entry);

  std::filesystem::path path_;
  Map entries_;
  std::vector<RowTableSchema> tables_;
  std::vector<std::vector<StoredRow>> rows_;  // by table, in tables_ order
  std::vector<bool> rowsDirty_;
  std::vector<Map::value_type*> dirty_;  // map nodes stay put when the map rehashes
  std::uint64_t commits_ = 0;
  bool commit_failing_ = false;
  // The number of keys the file's header says it holds (kept up to date by each commit), so a
  // salvage can tell how many entries a damaged file had.
  long long recorded_count_ = -1;
  std::optional<Salvage> salvage_;

  // Declared after the connection so they are finalized before it closes.
  SqliteConnection db_;
  SqliteStatement begin_;
  SqliteStatement upsert_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
};

}  // namespace engine
