// A store file that cannot be used is moved aside and replaced; a folder that cannot hold one
// makes Open fail instead of letting the game run without saving.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <random>
#include <regex>
#include <string>

#include "engine/storage/key_value_store.h"
#include "engine/storage/storage_error.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using engine::KeyValueStore;
using engine::StorageError;
using storage_test::ReadBytes;
using storage_test::ScratchDir;
using storage_test::WriteBytes;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real store file with enough keys to span many pages, cut to half its length.
void WriteTruncatedStore(const fs::path& file) {
  {
    auto store = KeyValueStore::Open(file);
    for (int i = 0; i < 400; ++i)
      store->WriteString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  }
  ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "closing should checkpoint";
  const auto size = fs::file_size(file);
  ASSERT_GT(size, 16u * 4096u);
  fs::resize_file(file, size / 2);
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

class KeyValueStoreDamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(KeyValueStoreDamagedFileTest, IsMovedAsideAndAFreshStoreStarts) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  GetParam().make(file);
  const std::string original = ReadBytes(file);
  WriteBytes(dir / "notes.txt", "keep me");

  storage_test::LogCapture log;
  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->Size(), 0u);

  // The old bytes sit next to the file under a dated name, untouched.
  const auto names = dir.Names();
  const std::regex aside(R"(profile\.db\.corrupt-\d{8}-\d{6})");
  std::string moved;
  for (const auto& name : names)
    if (std::regex_match(name, aside)) moved = name;
  ASSERT_FALSE(moved.empty()) << ::testing::PrintToString(names);
  EXPECT_EQ(ReadBytes(dir / moved), original);
  EXPECT_EQ(ReadBytes(dir / "notes.txt"), "keep me");

  // One line says what happened, naming both files.
  ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(log.levels()[0], engine::LogLevel::Warning);
  EXPECT_THAT(log.lines()[0], HasSubstr(file.string()));
  EXPECT_THAT(log.lines()[0], HasSubstr((dir / moved).string()));

  // The fresh store works and persists.
  store->WriteInt("Currency", 50);
  ASSERT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(file)->ReadInt("Currency"), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, KeyValueStoreDamagedFileTest,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, RandomBytes(8192, 1)); }},
        DamageCase{"TextFile", [](const fs::path& f) { WriteBytes(f, "Currency=1000\n"); }},
        DamageCase{"TruncatedStore", WriteTruncatedStore},
        DamageCase{"ForeignSchema",
                   [](const fs::path& f) {
                     RunSql(f,
                            "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT);"
                            "INSERT INTO users VALUES (1, 'ann');");
                   }},
        DamageCase{"TableWithWrongColumns",
                   [](const fs::path& f) {
                     RunSql(f,
                            "CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT);"
                            "INSERT INTO kv VALUES ('Currency', '5');");
                   }},
        DamageCase{"StoreTableBesideAForeignOne",
                   [](const fs::path& f) {
                     { KeyValueStore::Open(f)->WriteInt("Currency", 1); }
                     RunSql(f, "CREATE TABLE extra (x);");
                   }},
        DamageCase{"OverwrittenPages",
                   [](const fs::path& f) {
                     {
                       auto store = KeyValueStore::Open(f);
                       for (int i = 0; i < 400; ++i)
                         store->WriteString("key" + std::to_string(i), std::string(200, 'z'));
                     }
                     std::string bytes = ReadBytes(f);
                     const std::string noise = RandomBytes(3 * 4096, 2);
                     bytes.replace(4096, noise.size(), noise);
                     WriteBytes(f, bytes);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStoreRecoveryTest, SideFilesMoveWithTheDamagedFile) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  WriteBytes(file, RandomBytes(4096, 3));
  WriteBytes(dir / "profile.db-wal", "wal bytes");
  WriteBytes(dir / "profile.db-shm", "shm bytes");
  WriteBytes(dir / "profile.db-journal", "journal bytes");

  auto store = KeyValueStore::Open(file);
  std::string moved;
  for (const auto& name : dir.Names())
    if (std::regex_match(name, std::regex(R"(profile\.db\.corrupt-\d{8}-\d{6})"))) moved = name;
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(ReadBytes(dir / (moved + "-wal")), "wal bytes");
  EXPECT_EQ(ReadBytes(dir / (moved + "-shm")), "shm bytes");
  EXPECT_EQ(ReadBytes(dir / (moved + "-journal")), "journal bytes");
  EXPECT_FALSE(fs::exists(dir / "profile.db-journal"));
}

TEST(KeyValueStoreRecoveryTest, ASecondDamagedFileInTheSameSecondKeepsTheFirstCopy) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  WriteBytes(file, "first");
  KeyValueStore::Open(file).reset();
  WriteBytes(file, "second");
  KeyValueStore::Open(file).reset();
  WriteBytes(file, "third");
  KeyValueStore::Open(file).reset();

  std::vector<std::string> contents;
  for (const auto& name : dir.Names())
    if (name.find(".corrupt-") != std::string::npos) contents.push_back(ReadBytes(dir / name));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(KeyValueStoreRecoveryTest, AnEmptyFileIsAFreshStoreNotDamage) {
  ScratchDir dir;
  WriteBytes(dir / "profile.db", "");
  storage_test::LogCapture log;
  auto store = KeyValueStore::Open(dir / "profile.db");
  EXPECT_EQ(store->Size(), 0u);
  EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
  for (const auto& name : dir.Names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos);
}

TEST(KeyValueStoreRecoveryTest, MissingFoldersAreCreated) {
  ScratchDir dir;
  const fs::path file = dir / "a" / "b" / "profile.db";
  KeyValueStore::Open(file)->WriteInt("x", 1);
  EXPECT_EQ(KeyValueStore::Open(file)->ReadInt("x"), 1);
}

class KeyValueStoreUnwritableTest : public ::testing::TestWithParam<const char*> {};

// Tests run as root, for whom permissions are no obstacle: the paths below fail for anyone.
TEST_P(KeyValueStoreUnwritableTest, OpenFailsNamingThePath) {
  ScratchDir dir;
  WriteBytes(dir / "file", "a regular file");
  fs::create_directory(dir / "folder");
  const fs::path path = GetParam()[0] == '/' ? fs::path(GetParam()) : dir / GetParam();
  try {
    KeyValueStore::Open(path);
    FAIL() << "opened " << path;
  } catch (const StorageError& error) {
    EXPECT_THAT(error.what(), HasSubstr(error.path().string()));
    EXPECT_THAT(path.string(), HasSubstr(error.path().string()));
  }
  EXPECT_EQ(ReadBytes(dir / "file"), "a regular file");
}

INSTANTIATE_TEST_SUITE_P(Paths, KeyValueStoreUnwritableTest,
                         ::testing::Values("file/profile.db", "file/deeper/profile.db",
                                           "/proc/overtake-profile.db", "/proc/overtake/profile.db",
                                           "folder"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
