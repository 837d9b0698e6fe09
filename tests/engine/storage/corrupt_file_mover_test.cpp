/*
 * Checks how a damaged database is set aside: the new name is built from the old one and a local
 * timestamp, and the file is renamed within its directory together with its side files. The tests
 * use real files in a scratch directory and also cover neighbours with similar names and a missing
 * source.
 */
#include "engine/storage/corrupt_file_mover.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "engine/storage/storage_error.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using engine::CorruptFileMover;
namespace fs = std::filesystem;

TEST(CorruptFileMoverTest, NameCarriesTheLocalDateAndTime) {
  setenv("TZ", "UTC", 1);
  tzset();
  // 2024-02-29 23:59:07 UTC.
  EXPECT_EQ(CorruptFileMover::AsideName("/data/profile.db", 1709251147).string(),
            "/data/profile.db.corrupt-20240229-235907");
  // POSIX counts TZ offsets westward, so the minus sign means ahead of UTC: 23:59:07 on 29
  // February becomes 01:59:07 on 1 March.
  setenv("TZ", "UTC-2", 1);  // two hours east: already the next day
  tzset();
  EXPECT_EQ(CorruptFileMover::AsideName("profile.db", 1709251147).string(),
            "profile.db.corrupt-20240301-015907");
  // The time zone belongs to the whole process, so later tests would inherit it.
  unsetenv("TZ");
  tzset();
}

TEST(CorruptFileMoverTest, MovesOnlyTheFileAndItsSideFiles) {
  storage_test::ScratchDir dir;
  storage_test::WriteBytes(dir / "p.db", "main");
  storage_test::WriteBytes(dir / "p.db-wal", "wal");
  storage_test::WriteBytes(dir / "p.db2", "another store");
  // It starts with the name of a real side file, so matching by prefix would wrongly take it
  // along.
  storage_test::WriteBytes(dir / "p.db-walrus", "not a side file");

  const fs::path moved = CorruptFileMover::MoveAside(dir / "p.db");
  EXPECT_EQ(moved.parent_path(), dir.path());
  EXPECT_EQ(storage_test::ReadBytes(moved), "main");
  EXPECT_EQ(storage_test::ReadBytes(moved.string() + "-wal"), "wal");
  EXPECT_FALSE(fs::exists(moved.string() + "-shm"));
  // The moved main file, its moved log and the two untouched neighbours.
  EXPECT_EQ(dir.Names().size(), 4u);
  EXPECT_FALSE(fs::exists(dir / "p.db"));
  EXPECT_FALSE(fs::exists(dir / "p.db-wal"));
  EXPECT_EQ(storage_test::ReadBytes(dir / "p.db2"), "another store");
  EXPECT_EQ(storage_test::ReadBytes(dir / "p.db-walrus"), "not a side file");
}

TEST(CorruptFileMoverTest, AMissingFileIsAnErrorNamingIt) {
  storage_test::ScratchDir dir;
  try {
    CorruptFileMover::MoveAside(dir / "absent.db");
    FAIL();
  } catch (const engine::StorageError& error) {
    EXPECT_EQ(error.path(), dir / "absent.db");
    EXPECT_NE(std::string(error.what()).find((dir / "absent.db").string()), std::string::npos);
  }
}

}  // namespace
