// What survives closing and reopening the store file, and what a commit costs on disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using engine::KeyValueStore;
using engine::StoredValue;
namespace fs = std::filesystem;

// Each test gets its own scratch directory, and Reopen always opens the same file in it. To see
// what is on disk and not in memory, a test must destroy the earlier store first, which is why
// many of them write inside a block of their own.
class KeyValueStorePersistenceTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_ / "profile.db"; }
  std::unique_ptr<KeyValueStore> Reopen() { return KeyValueStore::Open(file()); }

  // Runs one statement on the file with a connection of its own.
  void Sql(const std::string& sql) { storage_test::RunSql(file(), sql); }

  storage_test::ScratchDir dir_;
};

TEST_F(KeyValueStorePersistenceTest, EveryKindOfValueSurvivesAReopen) {
  // The explicit length keeps all three bytes; built from the literal alone, the string would end
  // at the NUL and hold just "a".
  const std::string with_nul("a\0b", 3);
  const std::string long_text(100000, 'x');
  const std::pair<std::string, StoredValue> values[] = {
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"float", 0.1f},
      {"float tiny", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float inf", -std::numeric_limits<float>::infinity()},
      {"float minus zero", -0.0f},
      {"utf8", std::string("Stra\xc3\x9f"
                           "e \xe2\x82\xac")},
      {"with nul", with_nul},
      {"long", long_text},
      {"", std::string("empty key")},
      {"FuelTime", std::string("12/23/2024 10:15:03 AM")},
  };
  {
    auto store = Reopen();
    for (const auto& [key, value] : values) store->Write(key, value);
    ASSERT_TRUE(store->Commit());
  }
  auto store = Reopen();
  EXPECT_EQ(store->Size(), std::size(values));
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    const StoredValue* loaded = store->Find(key);
    ASSERT_NE(loaded, nullptr);
    // The variant index is the stored type, so a value that came back as another kind fails here
    // before std::get is reached.
    ASSERT_EQ(loaded->index(), value.index());
    if (const auto* f = std::get_if<float>(&value)) {
      // Floats are compared by their bits because -0.0f == 0.0f is true and would hide a lost
      // sign.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*loaded)),
                std::bit_cast<std::uint32_t>(*f));
    } else {
      EXPECT_EQ(*loaded, value);
    }
  }
}

TEST_F(KeyValueStorePersistenceTest, NanFloatStaysAFloat) {
  {
    auto store = Reopen();
    store->WriteFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store->Commit());
  }
  auto store = Reopen();
  // The fallback of 1.0f shows that the NaN came from the store and not from a missing key. SQLite
  // turns a bound NaN into NULL, so the type has to be kept beside the value for this to work.
  EXPECT_TRUE(std::isnan(store->ReadFloat("nan", 1.0f)));
  EXPECT_EQ(store->ReadInt("nan", 9), 9);
}

TEST_F(KeyValueStorePersistenceTest, OverwriteWithAnotherTypePersistsTheNewType) {
  {
    auto store = Reopen();
    store->WriteInt("Difficulty", 2);
    ASSERT_TRUE(store->Commit());
    store->WriteFloat("Difficulty", 1.5f);
    ASSERT_TRUE(store->Commit());
  }
  auto store = Reopen();
  // A read of the wrong type returns the fallback and doesn't convert, so -1 shows that the
  // integer is gone.
  EXPECT_EQ(store->ReadInt("Difficulty", -1), -1);
  EXPECT_EQ(store->ReadFloat("Difficulty"), 1.5f);
}

TEST_F(KeyValueStorePersistenceTest, CaseVariantsAreSeparateRowsOnDisk) {
  {
    auto store = Reopen();
    // Keys must be compared byte by byte; a column that ignored case would fold these three into
    // one row.
    store->WriteInt("XP", 1);
    store->WriteInt("xp", 2);
    store->WriteInt("Xp", 3);
    ASSERT_TRUE(store->Commit());
  }
  auto store = Reopen();
  EXPECT_EQ(store->ReadInt("XP"), 1);
  EXPECT_EQ(store->ReadInt("xp"), 2);
  EXPECT_EQ(store->ReadInt("Xp"), 3);
}

TEST_F(KeyValueStorePersistenceTest, UncommittedWritesAreSavedWhenTheStoreIsDestroyed) {
  // The temporary store lives until the end of the statement, so its destructor has saved the
  // value before the next line opens the file.
  Reopen()->WriteInt("AWARDPOINTS", 20);
  EXPECT_EQ(Reopen()->ReadInt("AWARDPOINTS"), 20);
}

TEST_F(KeyValueStorePersistenceTest, UsesWalJournal) {
  auto store = Reopen();
  store->WriteInt("x", 1);
  ASSERT_TRUE(store->Commit());
  // Checked while the store is open, because SQLite normally deletes the log when the last
  // connection closes.
  EXPECT_TRUE(fs::exists(dir_ / "profile.db-wal"));
  sqlite3* db = nullptr;
  // WAL mode is recorded in the database file, so a separate connection reports it too.
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* mode = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
  // The text belongs to the statement and must be read before it is finalized; the statement in
  // turn has to be finalized before the connection can close.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
  sqlite3_finalize(mode);
  sqlite3_close(db);
}

// Size and modification time to the nanosecond serve as a cheap sign that a file was written. The
// size of -1 marks a path that stat could not read, which keeps it distinct from an empty file.
struct FileState {
  off_t size = -1;
  timespec mtime{};
  bool operator==(const FileState& o) const {
    return size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
  }
};

FileState StateOf(const fs::path& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {st.st_size, st.st_mtim};
}

TEST_F(KeyValueStorePersistenceTest, CommitWithNothingDirtyLeavesTheFilesAlone) {
  auto store = Reopen();
  for (int i = 0; i < 20; ++i) store->WriteInt("key" + std::to_string(i), i);
  ASSERT_TRUE(store->Commit());
  const fs::path wal = dir_ / "profile.db-wal";
  const FileState db_before = StateOf(file());
  const FileState wal_before = StateOf(wal);
  // Without this, two failed lookups would compare equal and the test would pass without a log
  // file.
  ASSERT_GT(wal_before.size, 0);
  const auto commits = store->CommitCount();

  for (int frame = 0; frame < 200; ++frame) {
    // Writing an equal value leaves the key clean, so Commit succeeds without touching the disk or
    // raising its count, even when called every frame.
    store->WriteInt("key3", 3);  // the value it already holds
    ASSERT_TRUE(store->Commit());
  }
  EXPECT_EQ(store->CommitCount(), commits);
  EXPECT_EQ(StateOf(file()), db_before);
  EXPECT_EQ(StateOf(wal), wal_before);

  // The same observation does see a real commit.
  store->WriteInt("key3", 4);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(store->CommitCount(), commits + 1);
  // In WAL mode a commit appends to the log, so a real write shows up as growth there.
  EXPECT_GT(StateOf(wal).size, wal_before.size);
}

TEST_F(KeyValueStorePersistenceTest, ACommitIsOneTransactionForAllDirtyKeys) {
  auto store = Reopen();
  for (int i = 0; i < 100; ++i) store->WriteInt("Challenge" + std::to_string(i), 1);
  ASSERT_TRUE(store->Commit());
  // A hundred writes raise the count by one, and creating the file did not count as a commit.
  EXPECT_EQ(store->CommitCount(), 1u);

  // A second connection sees all of them (or none, had the commit failed).
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 100);
  sqlite3_finalize(count);
  sqlite3_close(db);
}

TEST_F(KeyValueStorePersistenceTest, RowsWhoseTypeAndValueDisagreeAreSkipped) {
  { Reopen()->WriteInt("good", 5); }
  // The columns are key, type code and value, with 1 for integers, 2 for floats and 3 for strings.
  // The value 4294967296 is 2^32, too large for a 32-bit integer.
  Sql("INSERT INTO kv VALUES ('int as text', 1, 'seven'), ('too big', 1, 4294967296), "
      "('float as int', 2, 3), ('string as blob', 3, x'00ff'), ('unknown type', 9, 1), "
      "('float null', 2, NULL)");
  // Set up before reopening, since the bad rows are reported while the file is loaded.
  storage_test::LogCapture log;
  auto store = Reopen();
  EXPECT_EQ(store->ReadInt("good"), 5);
  EXPECT_FALSE(store->Contains("int as text"));
  EXPECT_FALSE(store->Contains("too big"));
  EXPECT_FALSE(store->Contains("float as int"));
  EXPECT_FALSE(store->Contains("string as blob"));
  EXPECT_FALSE(store->Contains("unknown type"));
  // NULL under the float code is how a NaN is stored, so this row is accepted and only five of the
  // six inserted rows are ignored.
  EXPECT_TRUE(std::isnan(store->ReadFloat("float null")));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("ignored 5 rows"), std::string::npos) << log.lines()[0];

  // Writing such a key again replaces the bad row.
  store->WriteInt("int as text", 7);
  ASSERT_TRUE(store->Commit());
  // Closes the store so that the next line reads the replaced row from the file.
  store.reset();
  EXPECT_EQ(Reopen()->ReadInt("int as text"), 7);
}

TEST_F(KeyValueStorePersistenceTest, CommitFailureKeepsKeysDirtyAndRetries) {
  auto store = Reopen();
  store->WriteInt("before", 1);
  ASSERT_TRUE(store->Commit());

  // Another connection holding the write lock makes the commit fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without writing anything, and SQLite allows only one
  // writer at a time.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  storage_test::LogCapture log;
  store->WriteInt("Currency", 700);
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->Commit());
  // The key stays dirty after both failures and is counted once; reads still return the new value
  // from memory.
  EXPECT_EQ(store->DirtyCount(), 1u);
  EXPECT_EQ(store->ReadInt("Currency"), 700);
  EXPECT_EQ(log.lines().size(), 1u) << "a failure in a row is reported once";

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // Nothing was written since the failures, so this commit saves 700 only because the key was
  // still marked dirty.
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->DirtyCount(), 0u);
  store.reset();
  EXPECT_EQ(Reopen()->ReadInt("Currency"), 700);
}

}  // namespace
