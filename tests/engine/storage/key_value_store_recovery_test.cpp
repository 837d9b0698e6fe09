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
using storage_test::RunSql;
using storage_test::ScratchDir;
using storage_test::WriteBytes;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// mt19937 gives the same sequence for a given seed, so a failing case can be repeated byte for
// byte. The cast keeps the low eight bits of each draw.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// A real store file with enough keys to span many pages, cut to half its length.
void WriteTruncatedStore(const fs::path& file) {
  {
    // No Commit is called here: the keys reach the file when the store is destroyed at the end of
    // this block, which has to happen before the size is read and the file is cut.
    auto store = KeyValueStore::Open(file);
    for (int i = 0; i < 400; ++i)
      store->WriteString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  }
  ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "closing should checkpoint";
  const auto size = fs::file_size(file);
  // 400 values of 200 bytes make 80,000 bytes, above the 65,536 that 16 pages of 4096 hold. Half
  // of the file therefore still spans at least eight pages, enough for some rows to survive.
  ASSERT_GT(size, 16u * 4096u);
  fs::resize_file(file, size / 2);
}

// A real store file with `keys` keys of 200 bytes each, closed (so the file holds them all).
void WriteStore(const fs::path& file, int keys) {
  // The letter follows from the key's number, so a test can work out the value from the key alone:
  // key27 holds 'b' 200 times, as 27 % 26 is 1.
  auto store = KeyValueStore::Open(file);
  for (int i = 0; i < keys; ++i)
    store->WriteString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

// Returns an empty string when no name fits. regex_match needs the whole name to match, so a moved
// side file ending in "-wal" is passed over.
std::string AsideNameIn(const ScratchDir& dir) {
  const std::regex aside(R"(profile\.db\.corrupt-\d{8}-\d{6})");
  for (const auto& name : dir.Names())
    if (std::regex_match(name, aside)) return name;
  return {};
}

struct DamageCase {
  // Becomes the last part of the generated test name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(const fs::path&)> make;
  // The exact counts the salvage must report. They are not read when lostSome is set; the test
  // then checks bounds instead.
  std::size_t recovered, total;
  bool lostSome = false;  // of 400 keys: some are gone, how many depends on the damage
};

class KeyValueStoreDamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

// Once, any of these threw the whole profile away though most of its rows still read.
TEST_P(KeyValueStoreDamagedFileTest, WhatStillReadsIsKeptAndTheDamagedFileLiesBeside) {
  const DamageCase& c = GetParam();
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  c.make(file);
  // Taken before Open, which puts another file at this path; it is compared with the moved file
  // further down.
  const std::string original = ReadBytes(file);
  WriteBytes(dir / "notes.txt", "keep me");

  // Installed after the damaged file is made, so nothing logged while making it counts towards the
  // single line expected below.
  storage_test::LogCapture log;
  auto store = KeyValueStore::Open(file);
  ASSERT_TRUE(store->salvage().has_value());
  const KeyValueStore::Salvage salvage = *store->salvage();  // a copy: the store is closed below
  // Which rows share a page depends on the file's layout, so the recovered count is only bounded.
  // The total stays exact because both cases of this kind leave the first page, and the header in
  // it, intact.
  if (c.lostSome) {
    EXPECT_LT(salvage.recovered, 400u);
    EXPECT_GT(salvage.recovered, 150u) << "the rows on the pages that are left";
    EXPECT_EQ(salvage.total, 400u) << "the count kept in the header";
  } else {
    EXPECT_EQ(salvage.recovered, c.recovered);
    EXPECT_EQ(salvage.total, c.total);
  }
  EXPECT_EQ(store->Size(), salvage.recovered);
  for (const auto& entry : store->Entries()) {
    // Drops "key" and parses the number behind it. stoi throws when there is none, so a case that
    // recovers rows has to build them with WriteStore or WriteTruncatedStore.
    const int i = std::stoi(entry.key.substr(3));
    EXPECT_EQ(store->ReadString(entry.key), std::string(200, 'a' + i % 26)) << entry.key;
  }

  // The old bytes sit next to the file under a dated name, untouched.
  const std::string moved = AsideNameIn(dir);
  ASSERT_FALSE(moved.empty()) << ::testing::PrintToString(dir.Names());
  EXPECT_EQ(dir / moved, salvage.aside);
  EXPECT_EQ(ReadBytes(dir / moved), original);
  EXPECT_EQ(ReadBytes(dir / "notes.txt"), "keep me");
  EXPECT_FALSE(fs::exists(dir / "profile.db.salvage")) << "the scratch copy is gone";

  // One line says what happened, naming both files.
  ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(log.levels()[0], engine::LogLevel::Warning);
  EXPECT_THAT(log.lines()[0], HasSubstr(file.string()));
  EXPECT_THAT(log.lines()[0], HasSubstr((dir / moved).string()));

  // The recovered store is on disk already and works on.
  store->WriteInt("Currency", 50);
  ASSERT_TRUE(store->Commit());
  // Closing first makes the next Open read what is on disk. That it reports no salvage shows the
  // rebuilt file no longer counts as damaged.
  store.reset();
  auto again = KeyValueStore::Open(file);
  EXPECT_FALSE(again->salvage().has_value());
  EXPECT_EQ(again->ReadInt("Currency"), 50);
  // The one extra key is Currency, which no salvaged row uses: 40 recovered rows become 41.
  EXPECT_EQ(again->Size(), salvage.recovered + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, KeyValueStoreDamagedFileTest,
    ::testing::Values(
        DamageCase{"TruncatedStore", WriteTruncatedStore, 0, 400, true},
        DamageCase{"PageCountOffByOne",
                   [](const fs::path& f) {
                     WriteStore(f, 40);
                     std::string bytes = ReadBytes(f);
                     // The page count is a big-endian 32-bit number at offsets 28 to 31, so this
                     // changes its lowest byte. The rows themselves are untouched, hence 40 of 40.
                     bytes[31] = static_cast<char>(bytes[31] + 1);  // header: pages in the file
                     WriteBytes(f, bytes);
                   },
                   40, 40},
        DamageCase{"TornHeader",
                   [](const fs::path& f) { WriteBytes(f, std::string("SQLite format", 13)); }, 0,
                   0},
        DamageCase{"TableWithWrongColumns",
                   [](const fs::path& f) {
                     // This is a sound database whose kv table has other columns than the store's.
                     // Its one row counts towards the total but is not recovered. Having a kv
                     // table is what sets it apart from the ForeignSchema case, which is refused.
                     RunSql(f,
                            "CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT);"
                            "INSERT INTO kv VALUES ('Currency', '5');");
                   },
                   0, 1},
        DamageCase{"StoreTableBesideAnExtraOne",
                   [](const fs::path& f) {
                     WriteStore(f, 12);
                     RunSql(f, "CREATE TABLE extra (x);");
                   },
                   12, 12},
        DamageCase{"OverwrittenPages",
                   [](const fs::path& f) {
                     WriteStore(f, 400);
                     std::string bytes = ReadBytes(f);
                     // The noise covers offsets 32,768 to 45,055, three pages starting with the
                     // ninth, well inside a file of more than 80,000 bytes. Replacing equal
                     // lengths keeps the file size and the position of the other pages.
                     const std::string noise = RandomBytes(3 * 4096, 2);
                     bytes.replace(8 * 4096, noise.size(), noise);
                     WriteBytes(f, bytes);
                   },
                   0, 400, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForeignCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

class KeyValueStoreForeignFileTest : public ::testing::TestWithParam<ForeignCase> {};

// A file given by mistake (a note, another program's database) is never moved or emptied.
TEST_P(KeyValueStoreForeignFileTest, IsRefusedAndLeftAsItIs) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  GetParam().make(file);
  const std::string original = ReadBytes(file);
  // Compared again after the refusal, to show that Open neither renamed the file nor left a new
  // one beside it.
  const auto namesBefore = dir.Names();
  try {
    KeyValueStore::Open(file);
    // FAIL returns from the test body instead of throwing, so the handler below does not see it.
    FAIL() << "opened a file that is not a store";
  } catch (const StorageError& error) {
    EXPECT_THAT(error.what(), HasSubstr(file.string()));
    EXPECT_THAT(error.what(), HasSubstr("is not a profile"));
  }
  EXPECT_EQ(ReadBytes(file), original);
  EXPECT_EQ(dir.Names(), namesBefore);

  // Where the game owns the path, the file is moved aside and a fresh store starts.
  auto store = KeyValueStore::Open(file, {.moveAsideForeignFiles = true});
  // Unlike a damaged file, which reports a salvage even when no row was recovered (TornHeader), a
  // foreign file yields an empty store without one.
  EXPECT_EQ(store->Size(), 0u);
  EXPECT_FALSE(store->salvage().has_value());
  const std::string moved = AsideNameIn(dir);
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(ReadBytes(dir / moved), original);
}

INSTANTIATE_TEST_SUITE_P(
    Foreign, KeyValueStoreForeignFileTest,
    ::testing::Values(
        ForeignCase{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, RandomBytes(8192, 1)); }},
        ForeignCase{"TextFile", [](const fs::path& f) { WriteBytes(f, "Currency=1000\n"); }},
        ForeignCase{"ForeignSchema",
                    [](const fs::path& f) {
                      // A valid database, but with no kv table, so it belongs to some other
                      // program.
                      RunSql(f,
                             "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT);"
                             "INSERT INTO users VALUES (1, 'ann');");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStoreRecoveryTest, SideFilesMoveWithTheDamagedFile) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  // These 13 bytes are the start of the 16-byte signature of a SQLite file, so the file counts as
  // a damaged store and not as a foreign one.
  WriteBytes(file, std::string("SQLite format", 13));
  // SQLite finds side files by the database's name. Left behind, they would be taken as belonging
  // to the fresh store that replaces the damaged one.
  WriteBytes(dir / "profile.db-wal", "wal bytes");
  WriteBytes(dir / "profile.db-shm", "shm bytes");
  WriteBytes(dir / "profile.db-journal", "journal bytes");

  auto store = KeyValueStore::Open(file);
  std::string moved;
  for (const auto& name : dir.Names())
    if (std::regex_match(name, std::regex(R"(profile\.db\.corrupt-\d{8}-\d{6})"))) moved = name;
  ASSERT_FALSE(moved.empty());
  // Each side file keeps its suffix behind the new dated name, so the moved set still belongs
  // together.
  EXPECT_EQ(ReadBytes(dir / (moved + "-wal")), "wal bytes");
  EXPECT_EQ(ReadBytes(dir / (moved + "-shm")), "shm bytes");
  EXPECT_EQ(ReadBytes(dir / (moved + "-journal")), "journal bytes");
  // Only the journal is checked for absence, because the store that is now open can have -wal and
  // -shm files of its own.
  EXPECT_FALSE(fs::exists(dir / "profile.db-journal"));
}

// The dated names are precise to the second, so quick repeats can ask for the same one. Each round
// overwrites the fresh store with a different beginning of the signature, which tells the copies
// apart.
TEST(KeyValueStoreRecoveryTest, ASecondDamagedFileInTheSameSecondKeepsTheFirstCopy) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  WriteBytes(file, "SQLite");
  // reset closes the new store at once, so the next WriteBytes does not touch a file that is still
  // open.
  KeyValueStore::Open(file).reset();
  WriteBytes(file, "SQLite f");
  KeyValueStore::Open(file).reset();
  WriteBytes(file, "SQLite fo");
  KeyValueStore::Open(file).reset();

  std::vector<std::string> contents;
  // A plain search and not the full pattern, since a copy whose dated name was already taken may
  // be called something else.
  for (const auto& name : dir.Names())
    if (name.find(".corrupt-") != std::string::npos) contents.push_back(ReadBytes(dir / name));
  // Names need not sort in the order of the rounds, so the contents are compared sorted; a shorter
  // prefix comes first.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"SQLite", "SQLite f", "SQLite fo"}));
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
  // The temporary store is destroyed at the end of the statement, which saves the value without a
  // Commit. The next line reads it through a second store.
  KeyValueStore::Open(file)->WriteInt("x", 1);
  EXPECT_EQ(KeyValueStore::Open(file)->ReadInt("x"), 1);
}

class KeyValueStoreUnwritableTest : public ::testing::TestWithParam<const char*> {};

// Tests run as root, for whom permissions are no obstacle: the paths below fail for anyone.
TEST_P(KeyValueStoreUnwritableTest, OpenFailsNamingThePath) {
  ScratchDir dir;
  WriteBytes(dir / "file", "a regular file");
  fs::create_directory(dir / "folder");
  // Parameters that begin with a slash are used as they stand; the others are placed inside the
  // scratch folder.
  const fs::path path = GetParam()[0] == '/' ? fs::path(GetParam()) : dir / GetParam();
  try {
    KeyValueStore::Open(path);
    FAIL() << "opened " << path;
  } catch (const StorageError& error) {
    EXPECT_THAT(error.what(), HasSubstr(error.path().string()));
    // The error may name a parent folder that could not be made instead of the file, so its path
    // only has to be part of the requested one.
    EXPECT_THAT(path.string(), HasSubstr(error.path().string()));
  }
  EXPECT_EQ(ReadBytes(dir / "file"), "a regular file");
}

// The obstacles are a regular file where a folder is needed, /proc, which takes no new entries,
// and a folder where the file should be. Tests are named by index because the paths contain
// characters a test name cannot.
INSTANTIATE_TEST_SUITE_P(Paths, KeyValueStoreUnwritableTest,
                         ::testing::Values("file/profile.db", "file/deeper/profile.db",
                                           "/proc/overtake-profile.db", "/proc/overtake/profile.db",
                                           "folder"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
