// Row tables beside the keys: declared by the store's owner, saved in the same file and the same
// commit, added to an older file, and checked for their layout like the keys' table.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/storage/key_value_store.h"
#include "engine/storage/storage_error.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using engine::KeyValueStore;
using engine::RowTableSchema;
using engine::StoredRow;
using engine::StoredValue;
using engine::ValueType;
using storage_test::RunSql;
using storage_test::ScratchDir;
namespace fs = std::filesystem;

// Fixes the number, order and types of a row's cells; RunRow builds rows that fit it.
const RowTableSchema kRuns{"runs", {{"score", ValueType::Float}, {"name", ValueType::String}}};

KeyValueStore::OpenOptions WithRuns() { return {.tables = {kRuns}}; }

StoredRow RunRow(float score, const std::string& name) {
  return {StoredValue(score), StoredValue(name)};
}

TEST(KeyValueRowTableTest, RowsKeepTheirOrderBesideTheKeysAcrossReopening) {
  ScratchDir dir;
  const fs::path file = dir / "p.db";
  {
    // The block destroys this store before the file is opened again, so what is checked below was
    // read from disk.
    auto store = KeyValueStore::Open(file, WithRuns());
    store->WriteInt("Currency", 7);
    ASSERT_TRUE(store->ReplaceRows("runs", {RunRow(900.5f, "b"), RunRow(1200.0f, "a — ü")}));
    // A replaced table counts once however many rows it holds: one key and two rows make 2.
    EXPECT_EQ(store->DirtyCount(), 2u) << "a key and a table";
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(store->DirtyCount(), 0u);
  }
  auto again = KeyValueStore::Open(file, WithRuns());
  EXPECT_EQ(again->ReadInt("Currency"), 7);
  EXPECT_EQ(again->Size(), 1u) << "rows are never keys";
  const std::vector<StoredRow> want = {RunRow(900.5f, "b"), RunRow(1200.0f, "a — ü")};
  EXPECT_EQ(again->Rows("runs"), want);
  // Asking for a table that was not declared gives no rows and does not throw.
  EXPECT_TRUE(again->Rows("other").empty());
  EXPECT_FALSE(again->salvage());
}

TEST(KeyValueRowTableTest, RowsThatDoNotFitOrTablesNotDeclaredAreRefused) {
  auto store = KeyValueStore::OpenInMemory({kRuns});
  ASSERT_TRUE(store->ReplaceRows("runs", {RunRow(1.0f, "x")}));
  const StoredRow wrongType = {StoredValue(std::int32_t{1}), StoredValue(std::string("x"))};
  const StoredRow tooShort = {StoredValue(1.0f)};
  for (const StoredRow& bad : {wrongType, tooShort}) {
    // A fitting row comes before the bad one, so this also shows that a refused batch is not
    // applied in part.
    EXPECT_FALSE(store->ReplaceRows("runs", {RunRow(2.0f, "y"), bad}));
  }
  // The keys' own table can't be reached through the row interface.
  EXPECT_FALSE(store->ReplaceRows("kv", {RunRow(2.0f, "y")}));
  EXPECT_EQ(store->Rows("runs"), std::vector<StoredRow>{RunRow(1.0f, "x")}) << "nothing changed";
  // Refused at opening, before any row is written: the keys' table, a capital letter, a leading
  // digit, SQL punctuation and an empty name.
  for (const char* name : {"kv", "Runs", "1runs", "runs; DROP TABLE kv", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(KeyValueStore::OpenInMemory({{name, {{"score", ValueType::Float}}}}),
                 engine::StorageError);
  }
}

TEST(KeyValueRowTableTest, AnOlderFileGetsTheTableAndAnotherLayoutIsSalvaged) {
  ScratchDir dir;
  const fs::path file = dir / "p.db";
  {
    // Opened without declaring a table, this writes a file that holds keys only.
    auto old = KeyValueStore::Open(file);  // before the table existed
    old->WriteInt("FUEL", 4);
    ASSERT_TRUE(old->Commit());
  }
  {
    auto store = KeyValueStore::Open(file, WithRuns());
    EXPECT_FALSE(store->salvage()) << "an older file is not a damaged one";
    EXPECT_EQ(store->ReadInt("FUEL"), 4);
    ASSERT_TRUE(store->ReplaceRows("runs", {RunRow(5.0f, "c")}));
  }

  // Done while no store has the file open. The new table keeps the name but has score as TEXT and
  // no name column, so it can't match the declared layout.
  RunSql(file, "DROP TABLE runs; CREATE TABLE runs (position INTEGER, score TEXT)");
  auto store = KeyValueStore::Open(file, WithRuns());
  ASSERT_TRUE(store->salvage()) << "a table of that name in another layout";
  EXPECT_EQ(store->ReadInt("FUEL"), 4) << "the keys come back";
  // Salvage keeps the keys but starts the mismatched table empty, while a merely absent table was
  // added above without any salvage.
  EXPECT_TRUE(store->Rows("runs").empty());
}

}  // namespace
