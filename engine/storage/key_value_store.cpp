/*
 * Keeps a store's keys and row tables in memory and saves the changes to an SQLite file. Open
 * judges the file by its first bytes, then Attach checks its layout, prepares the statements and
 * calls Load, which fills entries_ and rows_. Reads are answered from memory; writes change memory
 * and note the change in dirty_ or rowsDirty_, which Commit sends to SQLite in one transaction. A
 * failed save keeps those marks, so a later Commit tries again. A damaged file is moved aside and
 * the entries salvaged from it go into a fresh one.
 */
#include "engine/storage/key_value_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/corrupt_file_mover.h"
#include "engine/storage/key_value_schema.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/store_salvage.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kInMemory = ":memory:";

std::string Describe(const SqliteConnection& db, const char* doing) {
  return std::string(doing) + ": " + db.ErrorMessage();
}

// Runs a statement whose rows nobody needs and resets it for reuse. On failure `error` gets
// the message, taken before the reset.
bool RunOnce(SqliteStatement& statement, const SqliteConnection& db, const char* doing,
             std::string* error) {
  int rc;
  while ((rc = statement.Step()) == SQLITE_ROW) {
  }
  const bool ok = rc == SQLITE_DONE;
  if (!ok && error != nullptr) *error = Describe(db, doing);
  statement.Reset();
  return ok;
}

void BindValue(SqliteStatement& statement, int index, const StoredValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    statement.BindInt(index, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    // The type column still says Float beside the NULL, which is how DecodeRow knows to turn it
    // back into a NaN.
    if (std::isnan(*f)) {
      statement.BindNull(index);
    } else {
      statement.BindDouble(index, *f);
    }
  } else {
    statement.BindText(index, std::get<std::string>(value));
  }
}

enum class FileKind { Missing, Empty, Database, TornHeader, NotDatabase };

// Opening a file that is not a database at all still lets SQLite "recover" side files it
// finds next to it (it empties a -journal or -wal it cannot use), so such a file is recognised
// by its first bytes before SQLite sees it.
FileKind KindOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileKind::Missing;
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                      'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char head[sizeof kMagic] = {};
  in.read(head, sizeof head);
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got == 0) return FileKind::Empty;  // SQLite treats it as a new database too
  // Only the bytes that were read are compared. A file of the five bytes "SQLit" matches so far
  // and is a torn header, while "hello" is not a database.
  if (std::memcmp(head, kMagic, got) != 0) return FileKind::NotDatabase;
  return got == sizeof head ? FileKind::Database : FileKind::TornHeader;
}

// A new store file is the owner's alone, and so is a folder made for it.
void CreatePrivately(const fs::path& folder, const fs::path& file) {
  KeyValueStore::CreateFolder(folder);
  // O_EXCL leaves an existing file and its mode alone. A failure is not reported here, because the
  // caller's own open of the same path meets it and has an error to give.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace

// Either returns a store that is attached and loaded or throws StorageError. A file in good order
// is attached once. A damaged one, or a foreign one when the options allow it, is moved aside and
// a new file attached in its place. Failed is kept apart from Damaged: a file that is locked or
// cannot be written is not moved.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& path, OpenOptions options) {
  if (path.empty()) throw StorageError(path, "no file name given for the store");
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    throw StorageError(path, "cannot open the store " + path.string() + ": it is a folder");
  }
  CreatePrivately(folder, path);
  // CreatePrivately reports no errors, so the folder is checked here. create_directories accepts a
  // folder that already exists.
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    throw StorageError(folder, "cannot create the folder " + folder.string() + " for the store " +
                                   path.string() + ": " +
                                   (ec ? ec.message() : std::string("not a folder")));
  }

  std::unique_ptr<KeyValueStore> store(new KeyValueStore(path));
  // The tables must be declared before Attach, which inspects, creates and loads whatever tables_
  // lists.
  store->DeclareTables(options.tables);
  std::string reason;
  // The two kinds that never reach Attach keep this value, and so go on to the move-aside branch
  // below.
  AttachResult result = AttachResult::Damaged;
  bool foreign = false;
  switch (KindOf(path)) {
    case FileKind::NotDatabase:
      foreign = true;
      reason = "not a database file";
      break;
    case FileKind::TornHeader:
      reason = "the file ends inside its header";
      break;
    default:
      result = store->Attach(path.string(), true, &reason, &foreign);
      break;
  }
  // The flag comes from KindOf or from Attach, which also reports a database without the kv table
  // as Damaged. Unless the caller allows the move, such a file stays where it is.
  if (foreign && !options.moveAsideForeignFiles) {
    store->Detach();
    throw StorageError(path,
                       path.string() + " is not a profile (" + reason + "); it was left as it is");
  }
  if (result == AttachResult::Damaged) {
    // The connection must be closed before the rename, or it would stay open on the moved file
    // while a new one is attached under the old name.
    store->Detach();
    const fs::path moved = CorruptFileMover::MoveAside(path);
    StoreSalvage::Result saved;
    if (!foreign) saved = StoreSalvage::Read(moved);
    CreatePrivately(folder, path);
    // Attach sets the reason only when it fails, so after a success it still holds the cause of
    // the damage for the warning below.
    result = store->Attach(path.string(), true, &reason, nullptr);
    if (result == AttachResult::Ok) {
      // Write marks each entry as changed and the one Commit saves them together. With nothing
      // recovered there is nothing to save and Commit returns true at once.
      for (const KeyValueEntry& entry : saved.entries) store->Write(entry.key, entry.value);
      if (!store->Commit()) {
        throw StorageError(path, "cannot save the entries recovered into " + path.string());
      }
      if (!foreign) store->salvage_ = Salvage{saved.entries.size(), saved.total, moved};
      Log::Warn("store file ", path.string(), " is damaged (", reason, "); recovered ",
                saved.entries.size(), " of ", saved.total,
                " entries, and kept the damaged file as ", moved.string());
    }
  }
  // This catches a first attach that failed without damage as well as a fresh file that could not
  // be attached.
  if (result != AttachResult::Ok) {
    throw StorageError(path, "cannot open the store " + path.string() + ": " + reason);
  }
  return store;
}

bool KeyValueStore::CopyFile(const fs::path& from, const fs::path& to, std::string* error) {
  SqliteConnection source;
  SqliteConnection target;
  if (source.Open(from.string()) != SQLITE_OK) {
    *error = "cannot open " + from.string() + ": " + source.ErrorMessage();
    return false;
  }
  // The target is made with owner-only access before SQLite opens it, since SQLite would otherwise
  // create it with its own default mode.
  CreatePrivately(to.has_parent_path() ? to.parent_path() : fs::path("."), to);
  if (target.Open(to.string()) != SQLITE_OK) {
    *error = "cannot create " + to.string() + ": " + target.ErrorMessage();
    return false;
  }
  if (!SqliteConnection::Backup(source, target)) {
    *error = "cannot copy " + from.string() + " to " + to.string() + ": " + target.ErrorMessage();
    return false;
  }
  return true;
}

void KeyValueStore::CreateFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::exists(folder, ec)) return;
  // Missing parents get the usual mode and only the last folder is private: for a new a/b/c, a and
  // b are ordinary and c gets 0700. A folder that exists keeps its mode.
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
  ::mkdir(folder.c_str(), 0700);
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory(std::vector<RowTableSchema> tables) {
  // An empty path marks a store without a file: RecreateRemovedFile then has nothing to check, and
  // messages use the in-memory name.
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(fs::path()));
  store->DeclareTables(std::move(tables));
  std::string reason;
  if (store->Attach(kInMemory, false, &reason, nullptr) != AttachResult::Ok) {
    throw StorageError(fs::path(), "cannot open an in-memory store: " + reason);
  }
  return store;
}

void KeyValueStore::DeclareTables(std::vector<RowTableSchema> tables) {
  const std::string name = path_.empty() ? std::string(kInMemory) : path_.string();
  for (const RowTableSchema& t : tables) {
    if (!row_table::IsValid(t))
      throw StorageError(path_, "cannot open the store " + name + ": the row table '" + t.name +
                                    "' is not a plain name with plain columns");
  }
  tables_ = std::move(tables);
  // tables_, rows_ and rowsDirty_ share one index, so they are always resized together. Validation
  // comes first, so a bad table leaves all three unchanged.
  rows_.assign(tables_.size(), {});
  rowsDirty_.assign(tables_.size(), false);
}

KeyValueStore::~KeyValueStore() {
  // This is the last chance to save. A failure can only be logged, as a destructor has no caller
  // to hand an error to.
  if (DirtyCount() > 0 && !Commit()) {
    Log::Error("store ", path_.empty() ? std::string(kInMemory) : path_.string(), ": ",
               dirty_.size(), " changed keys were not saved");
  }
}

// The order matters: the file is opened and inspected before anything is written, so one that is
// refused keeps its content. Then come the journal settings, the missing tables, the prepared
// statements, a trial transaction and Load. On failure the connection may still be open, and the
// callers that go on using the store call Detach.
KeyValueStore::AttachResult KeyValueStore::Attach(const std::string& filename, bool on_disk,
                                                  std::string* reason, bool* foreign) {
  if (db_.Open(filename) != SQLITE_OK) {
    *reason = Describe(db_, "cannot open the file");
    return AttachResult::Failed;
  }
  // SQLite can open a write-protected file read-only without an error, so a successful open does
  // not prove that it can be saved to.
  if (db_.IsReadOnly()) {
    *reason = "the file cannot be written";
    return AttachResult::Failed;
  }

  std::string detail;
  const KeyValueSchema::State state = KeyValueSchema::Inspect(db_, &detail, tables_);
  switch (state) {
    case KeyValueSchema::State::Damaged:
      *reason = "damaged or not a database: " + detail;
      return AttachResult::Damaged;
    case KeyValueSchema::State::Foreign:
      *reason = "a database without the profile's table";
      // Foreign shares the Damaged result, and this flag alone tells the two apart. Callers that
      // have no use for the difference pass null.
      if (foreign != nullptr) *foreign = true;
      return AttachResult::Damaged;
    case KeyValueSchema::State::Altered:
      *reason = "the profile's table next to other tables, or in another layout";
      return AttachResult::Damaged;
    case KeyValueSchema::State::Failed:
      *reason = "cannot read the file: " + detail;
      return AttachResult::Failed;
    case KeyValueSchema::State::Empty:
    case KeyValueSchema::State::Valid:
      break;
  }

  if (on_disk) {
    SqliteStatement mode;
    if (db_.Prepare("PRAGMA journal_mode=WAL", &mode) != SQLITE_OK || mode.Step() != SQLITE_ROW) {
      *reason = Describe(db_, "cannot switch to the WAL journal");
      return AttachResult::Failed;
    }
    if (mode.ColumnText(0) != "wal") {
      Log::Warn("store ", filename, ": the file system refused the WAL journal, using ",
                mode.ColumnText(0), " instead");
    }
    // In WAL mode NORMAL does not sync on every commit: a power cut may lose the latest saves but
    // does not corrupt the database.
    if (db_.Exec("PRAGMA synchronous=NORMAL") != SQLITE_OK) {
      *reason = Describe(db_, "cannot set the sync mode");
      return AttachResult::Failed;
    }
  }
  if (state == KeyValueSchema::State::Empty && KeyValueSchema::Create(db_) != SQLITE_OK) {
    *reason = Describe(db_, "cannot create the table");
    return AttachResult::Failed;
  }
  // This runs for new and existing files alike, so a table declared later is added to an old
  // store. Inspect has already refused declared tables with a different layout.
  for (const RowTableSchema& t : tables_) {
    if (row_table::Inspect(db_, t, &detail) == row_table::Layout::Missing &&
        row_table::Create(db_, t) != SQLITE_OK) {
      *reason = Describe(db_, "cannot create the table");
      return AttachResult::Failed;
    }
  }

  // The chain stops at the first statement that fails, so the connection's message below belongs
  // to that one.
  const bool prepared =
      db_.Prepare("BEGIN IMMEDIATE", &begin_, true) == SQLITE_OK &&
      db_.Prepare(
          "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
          &upsert_, true) == SQLITE_OK &&
      db_.Prepare("COMMIT", &commit_, true) == SQLITE_OK &&
      db_.Prepare("ROLLBACK", &rollback_, true) == SQLITE_OK;
  if (!prepared) {
    *reason = Describe(db_, "cannot prepare the statements");
    return AttachResult::Failed;
  }

  // An empty write transaction proves now, not at the first save, that the file takes writes.
  if (!RunOnce(begin_, db_, "the file cannot be written", reason) ||
      !RunOnce(commit_, db_, "the file cannot be written", reason)) {
    // A failed BEGIN leaves no transaction, and a rollback without one would be an error itself.
    if (db_.InTransaction()) RunOnce(rollback_, db_, "", nullptr);
    return AttachResult::Failed;
  }
  return Load(reason);
}

// Replaces everything in memory with the file's content, so unsaved changes are lost unless the
// caller sets them aside first, as RecreateRemovedFile does. Rows that do not decode are skipped
// with a warning, while a read error fails the whole load.
KeyValueStore::AttachResult KeyValueStore::Load(std::string* reason) {
  SqliteStatement rows;
  if (db_.Prepare("SELECT key, type, value FROM kv", &rows) != SQLITE_OK) {
    *reason = Describe(db_, "cannot read the table");
    return IsDamagedFileCode(db_.ErrorCode()) ? AttachResult::Damaged : AttachResult::Failed;
  }
  entries_.clear();
  // dirty_ points into entries_, so the two are emptied together.
  dirty_.clear();
  std::size_t skipped = 0;
  int rc;
  while ((rc = rows.Step()) == SQLITE_ROW) {
    StoredValue value;
    if (!KeyValueSchema::DecodeRow(rows, &value)) {
      ++skipped;
      continue;
    }
    entries_.insert_or_assign(std::string(rows.ColumnText(0)), Entry{std::move(value), false});
  }
  if (rc == SQLITE_DONE) {
    SqliteStatement count;
    // user_version holds the number of keys at the last save that changed it, and is 0 in a new
    // database. WriteDirty compares against it.
    if (db_.Prepare("PRAGMA user_version", &count) == SQLITE_OK && count.Step() == SQLITE_ROW)
      recorded_count_ = count.ColumnInt(0);
  }
  if (rc != SQLITE_DONE) {
    *reason = Describe(db_, "cannot read the table");
    // The loop stopped early, so what was read is only part of the table and is dropped.
    entries_.clear();
    return IsDamagedFileCode(rc) ? AttachResult::Damaged : AttachResult::Failed;
  }
  if (skipped > 0) {
    // Such a row is left on disk untouched; writing its key again replaces it.
    Log::Warn("store ", path_.string(), ": ignored ", skipped,
              " rows whose type and value do not match");
  }
  rows_.assign(tables_.size(), {});
  rowsDirty_.assign(tables_.size(), false);
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    std::size_t unfit = 0;
    const int loaded = row_table::Load(db_, tables_[i], &rows_[i], &unfit);
    if (loaded != SQLITE_OK) {
      *reason = Describe(db_, "cannot read the table");
      entries_.clear();
      return IsDamagedFileCode(loaded) ? AttachResult::Damaged : AttachResult::Failed;
    }
    if (unfit > 0) {
      Log::Warn("store ", path_.string(), ": ignored ", unfit, " rows of ", tables_[i].name,
                " that do not fit its columns");
    }
  }
  return AttachResult::Ok;
}

void KeyValueStore::Detach() {
  // SQLite cannot fully close a connection while statements prepared on it are alive, so they go
  // first. RecreateRemovedFile may call this twice in a row.
  rollback_ = SqliteStatement();
  commit_ = SqliteStatement();
  upsert_ = SqliteStatement();
  begin_ = SqliteStatement();
  db_.Close();
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second.value;
}

bool KeyValueStore::Contains(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

std::int32_t KeyValueStore::ReadInt(std::string_view key, std::int32_t fallback) const {
  const StoredValue* value = Find(key);
  // There is no conversion between types: a key that holds the float 3.0 gives the fallback here,
  // just like a missing key.
  const auto* held = value ? std::get_if<std::int32_t>(value) : nullptr;
  return held ? *held : fallback;
}

float KeyValueStore::ReadFloat(std::string_view key, float fallback) const {
  const StoredValue* value = Find(key);
  const auto* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : fallback;
}

std::string_view KeyValueStore::ReadString(std::string_view key, std::string_view fallback) const {
  const StoredValue* value = Find(key);
  const auto* held = value ? std::get_if<std::string>(value) : nullptr;
  // The view points into the stored string, so writing this key again can leave it dangling; copy
  // it to keep it longer.
  return held ? std::string_view(*held) : fallback;
}

void KeyValueStore::WriteInt(std::string_view key, std::int32_t value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{value, false}).first;
  } else {
    const auto* held = std::get_if<std::int32_t>(&it->second.value);
    // Writing 5 over the integer 5 ends here and costs no save. Over the float 5.0 held is null,
    // so the value and its type are replaced and the key is marked.
    if (held && *held == value) return;
    it->second.value = value;
  }
  MarkDirty(*it);
}

void KeyValueStore::WriteFloat(std::string_view key, float value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{value, false}).first;
  } else {
    // Bitwise, so that 0.0 over -0.0 is a change and rewriting the same NaN is not.
    const auto* held = std::get_if<float>(&it->second.value);
    if (held && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value)) return;
    it->second.value = value;
  }
  MarkDirty(*it);
}

void KeyValueStore::WriteString(std::string_view key, std::string_view value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{std::string(value), false}).first;
  } else if (auto* held = std::get_if<std::string>(&it->second.value)) {
    if (*held == value) return;
    // The view returned by ReadString for this key refers to the buffer changed here.
    held->assign(value);
  } else {
    it->second.value = std::string(value);
  }
  MarkDirty(*it);
}

// Goes through the typed writers so that a value equal to the stored one is not marked as changed.
void KeyValueStore::Write(std::string_view key, const StoredValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    WriteInt(key, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    WriteFloat(key, *f);
  } else {
    WriteString(key, std::get<std::string>(value));
  }
}

void KeyValueStore::MarkDirty(Map::value_type& entry) {
  // The flag keeps an entry from being listed twice: three writes to one key between commits leave
  // one pointer in dirty_ and cost one upsert. It must be cleared whenever dirty_ is, or later
  // changes to the key would go unsaved.
  if (entry.second.dirty) return;
  entry.second.dirty = true;
  dirty_.push_back(&entry);
}

std::size_t KeyValueStore::DirtyCount() const {
  // A changed table counts once however many rows it has: three changed keys and one table of 200
  // new rows give 4.
  return dirty_.size() +
         static_cast<std::size_t>(std::count(rowsDirty_.begin(), rowsDirty_.end(), true));
}

const std::vector<StoredRow>& KeyValueStore::Rows(std::string_view table) const {
  // A static empty list gives unknown names something to refer to, so callers cannot tell them
  // from a table without rows.
  static const std::vector<StoredRow> kNone;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (tables_[i].name == table) return rows_[i];
  }
  return kNone;
}

bool KeyValueStore::ReplaceRows(std::string_view table, std::vector<StoredRow> rows) {
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (tables_[i].name != table) continue;
    // Every row is checked before anything changes, so one unfit row leaves the old rows whole.
    // False means an unfit row or an undeclared table; rows equal to the present ones return true
    // without a save.
    for (const StoredRow& row : rows) {
      if (!row_table::Fits(tables_[i], row)) return false;
    }
    if (rows == rows_[i]) return true;
    rows_[i] = std::move(rows);
    rowsDirty_[i] = true;
    return true;
  }
  return false;
}

// Saves all changes or none. On failure the marks stay, so the next call tries the same keys and
// tables again along with newer ones. commit_failing_ limits the log to one error when saving
// starts to fail and one note when it recovers.
bool KeyValueStore::Commit() {
  if (DirtyCount() == 0) return true;
  std::string reason;
  // The file must be in place first: recreating it marks everything as changed, and WriteDirty
  // then writes all of that.
  if (!RecreateRemovedFile(&reason) || !WriteDirty(&reason)) {
    if (!commit_failing_) {
      Log::Error("store ", path_.string(), ": cannot save ", dirty_.size(), " changed keys (",
                 reason, "); keeping them for the next attempt");
    }
    commit_failing_ = true;
    return false;
  }
  if (commit_failing_) Log::Info("store ", path_.string(), ": saving works again");
  commit_failing_ = false;
  // Flags and list are cleared together, and only after the transaction has been committed.
  for (Map::value_type* entry : dirty_) entry->second.dirty = false;
  dirty_.clear();
  rowsDirty_.assign(tables_.size(), false);
  ++commits_;
  return true;
}

bool KeyValueStore::RecreateRemovedFile(std::string* reason) {
  if (path_.empty()) return true;
  std::error_code ec;
  // A deleted file stays writable through the open handle, so without this check every later
  // save would "succeed" into a file nobody can open again and the profile would be lost at exit.
  if (db_.IsOpen() && fs::exists(path_, ec)) return true;
  if (!commit_failing_) {
    Log::Warn("store file ", path_.string(),
              " was removed while open; writing every key to a new file there");
  }
  // Attach ends in Load, which overwrites entries_ and rows_, so the values in memory are moved
  // out of its reach and put back afterwards.
  Map kept = std::move(entries_);
  std::vector<std::vector<StoredRow>> keptRows = std::move(rows_);
  Detach();
  const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  AttachResult result = AttachResult::Failed;
  if (ec || !fs::is_directory(folder, ec)) {
    *reason = "cannot create the folder " + folder.string() +
              (ec ? ": " + ec.message() : std::string(": not a folder"));
  } else {
    CreatePrivately(folder, path_);
    result = Attach(path_.string(), true, reason, nullptr);
  }
  // Whatever the new file holds, memory has the newer values; all of them are saved.
  entries_ = std::move(kept);
  rows_ = std::move(keptRows);
  rows_.resize(tables_.size());
  // Tables without rows are marked too, so that old rows in a file found at the path are replaced
  // as well.
  rowsDirty_.assign(tables_.size(), true);
  dirty_.clear();
  for (auto& entry : entries_) {
    // MarkDirty skips entries whose flag is set, so keys that were already waiting to be saved
    // must be reset or they would be missing from the rebuilt list.
    entry.second.dirty = false;
    MarkDirty(entry);
  }
  if (result != AttachResult::Ok) {
    // With the connection closed, the next Commit comes through here again instead of writing to a
    // half-attached file. The values in memory stay.
    Detach();
    return false;
  }
  return true;
}

bool KeyValueStore::WriteDirty(std::string* reason) {
  if (!db_.IsOpen()) {
    *reason = "the database is not open";
    return false;
  }
  // Keys, row tables and the key count share one transaction, so a failure at any step rolls all
  // of them back and the file keeps its last saved state.
  if (!RunOnce(begin_, db_, "cannot start a transaction", reason)) return false;
  for (const Map::value_type* entry : dirty_) {
    upsert_.BindText(1, entry->first);
    upsert_.BindInt(2, static_cast<int>(TypeOf(entry->second.value)));
    BindValue(upsert_, 3, entry->second.value);
    const int rc = upsert_.Step();
    // The message is taken before the reset and the rollback, as either may replace it on the
    // connection.
    if (rc != SQLITE_DONE) *reason = Describe(db_, "cannot write a key");
    // A statement must be reset before new values can be bound for the next key.
    upsert_.Reset();
    if (rc != SQLITE_DONE) {
      RunOnce(rollback_, db_, "", nullptr);
      return false;
    }
  }
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (!rowsDirty_[i]) continue;
    // A changed table is written as a whole, not row by row.
    if (row_table::Replace(db_, tables_[i], rows_[i]) != SQLITE_OK) {
      *reason = Describe(db_, "cannot write a row table");
      RunOnce(rollback_, db_, "", nullptr);
      return false;
    }
  }
  const auto count = static_cast<long long>(entries_.size());
  if (count != recorded_count_) {
    const std::string sql = "PRAGMA user_version = " + std::to_string(count);
    if (db_.Exec(sql.c_str()) != SQLITE_OK) {
      *reason = Describe(db_, "cannot write the key count");
      RunOnce(rollback_, db_, "", nullptr);
      return false;
    }
  }
  if (!RunOnce(commit_, db_, "cannot commit", reason)) {
    // A failed COMMIT may leave the transaction open or may already have ended it, so it is rolled
    // back only if still there; left open, it would make the next BEGIN fail.
    if (db_.InTransaction()) RunOnce(rollback_, db_, "", nullptr);
    return false;
  }
  // Updated only after the commit, so that a rolled back count is written again by the next
  // attempt.
  recorded_count_ = count;
  return true;
}

std::vector<KeyValueEntry> KeyValueStore::Entries() const {
  std::vector<KeyValueEntry> result;
  result.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) result.push_back({key, entry.value});
  // Sorting by key makes the result independent of the map's own order. The copies include changes
  // not saved yet.
  std::sort(result.begin(), result.end(),
            [](const KeyValueEntry& a, const KeyValueEntry& b) { return a.key < b.key; });
  return result;
}

}  // namespace engine
