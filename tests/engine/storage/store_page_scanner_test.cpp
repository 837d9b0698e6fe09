// Rows read straight from a store file's pages, as a salvage of a broken file does.
#include "engine/storage/store_page_scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using engine::KeyValueStore;
using engine::StoredValue;
using engine::StorePageScanner;
namespace fs = std::filesystem;

// Covers the extremes of each type: the lowest int, a NaN, and a string too long for one page. The
// 300 Race keys make the table span several pages.
TEST(StorePageScannerTest, ReadsEveryTypeAsTheStoreWroteIt) {
  storage_test::ScratchDir dir;
  const fs::path file = dir / "profile.db";
  {
    auto store = KeyValueStore::Open(file);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be spelled as one int literal.
    store->WriteInt("Currency", -2147483647 - 1);
    store->WriteInt("FUEL", 7);
    store->WriteFloat("VOLUME", 0.25f);
    store->WriteFloat("Nan", std::nanf(""));
    store->WriteString("FuelTime", "12/24/2026 3:00:00 PM");
    store->WriteString("PLAYERNAME", std::string(20000, 'p'));  // on overflow pages
    for (int i = 0; i < 300; ++i) store->WriteInt("Race" + std::to_string(i), i * 1000);
  }
  const auto rows = StorePageScanner::Scan(file);
  // Six named keys and 300 Race keys. The block above has closed the store, so all of them are in
  // the file.
  ASSERT_EQ(rows.size(), 306u);
  EXPECT_EQ(rows.at("Currency"), StoredValue(std::int32_t{-2147483647 - 1}));
  EXPECT_EQ(rows.at("FUEL"), StoredValue(std::int32_t{7}));
  EXPECT_EQ(rows.at("VOLUME"), StoredValue(0.25f));
  // NaN is not equal to itself, so comparing it with a StoredValue would fail even for a correct
  // row.
  EXPECT_TRUE(std::isnan(std::get<float>(rows.at("Nan"))));
  EXPECT_EQ(rows.at("FuelTime"), StoredValue(std::string("12/24/2026 3:00:00 PM")));
  EXPECT_EQ(rows.at("PLAYERNAME"), StoredValue(std::string(20000, 'p')));
  EXPECT_EQ(rows.at("Race299"), StoredValue(std::int32_t{299000}));
}

TEST(StorePageScannerTest, ATruncatedFileGivesTheRowsOnItsRemainingPages) {
  storage_test::ScratchDir dir;
  const fs::path file = dir / "profile.db";
  {
    auto store = KeyValueStore::Open(file);
    for (int i = 0; i < 400; ++i)
      store->WriteString("key" + std::to_string(i), std::string(200, 'k'));
  }
  std::string bytes = storage_test::ReadBytes(file);
  // Cuts the copy in memory; the file on disk stays whole, and ScanBytes works on the bytes alone.
  bytes.resize(bytes.size() / 2);
  const auto rows = StorePageScanner::ScanBytes(bytes);
  EXPECT_GT(rows.size(), 150u);
  EXPECT_LT(rows.size(), 400u);
  // Every row that is returned has to be complete: a row from a lost page may be missing, but not
  // come back shortened or altered.
  for (const auto& [key, value] : rows) EXPECT_EQ(value, StoredValue(std::string(200, 'k'))) << key;
  // Nothing at all from bytes that are no store.
  EXPECT_TRUE(StorePageScanner::ScanBytes(std::string(8192, '\x0a')).empty());
  EXPECT_TRUE(StorePageScanner::ScanBytes("").empty());
}

}  // namespace
