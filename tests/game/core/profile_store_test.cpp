/*
 * Checks the static profile store: typed values under string keys, held in memory or in a file.
 * One fixture opens a fresh in-memory profile for each test, the other works on a file in a
 * scratch folder and starts with the store closed. Writes go to memory first and reach the file
 * through EndOfFrame, Flush, Close or the opening of another profile. Writes made while nothing is
 * open wait for the next successful Open. The later tests cover files that can't be opened, are no
 * profile or are damaged.
 */
#include "game/core/profile_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/storage/storage_test_support.h"

namespace {

using game::ProfileStore;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Nothing here touches the disk. The store is shared by the whole process, so TearDown closes it
// to keep one test's values out of the next.
class ProfileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ProfileStore::OpenInMemory(); }
  void TearDown() override { ProfileStore::Close(); }
};

// A read of another type than the one written gives the default and converts nothing:
// TiltSensitivity holds 0.5, yet ReadInt returns the 7 passed in.
TEST_F(ProfileStoreTest, TypedReadsFollowTheWrittenType) {
  ProfileStore::WriteInt("Controls", 2);
  ProfileStore::WriteFloat("TiltSensitivity", 0.5f);
  ProfileStore::WriteString("DailyBonus", "12/23/2024 10:15:03 AM");

  EXPECT_EQ(ProfileStore::ReadInt("Controls"), 2);
  EXPECT_EQ(ProfileStore::ReadFloat("Controls"), 0.0f);
  EXPECT_EQ(ProfileStore::ReadString("Controls"), "");
  EXPECT_EQ(ProfileStore::ReadFloat("TiltSensitivity"), 0.5f);
  EXPECT_EQ(ProfileStore::ReadInt("TiltSensitivity", 7), 7);
  EXPECT_EQ(ProfileStore::ReadString("DailyBonus"), "12/23/2024 10:15:03 AM");
  EXPECT_EQ(ProfileStore::ReadInt("DailyBonus"), 0);

  EXPECT_EQ(ProfileStore::ReadInt("458Speed", 1), 1);
  // A key joined at run time must reach the same entry as the literal, and case counts: 458speed
  // is another key.
  ProfileStore::WriteInt(std::string("458") + "Speed", 2);
  EXPECT_EQ(ProfileStore::ReadInt("458Speed", 1), 2);
  EXPECT_FALSE(ProfileStore::Contains("458speed"));
}

// Contains is what tells a stored 0 or empty string from a missing key, since a typed read gives
// the same default for both.
TEST_F(ProfileStoreTest, ContainsAnyTypeIncludingZeroAndEmpty) {
  EXPECT_FALSE(ProfileStore::Contains("GameplayTutorial"));
  ProfileStore::WriteInt("GameplayTutorial", 0);
  ProfileStore::WriteFloat("MusicVolume", 0.0f);
  ProfileStore::WriteString("PLAYERNAME", "");
  EXPECT_TRUE(ProfileStore::Contains("GameplayTutorial"));
  EXPECT_TRUE(ProfileStore::Contains("MusicVolume"));
  EXPECT_TRUE(ProfileStore::Contains("PLAYERNAME"));
}

TEST_F(ProfileStoreTest, KeysListsEveryKeyWithTypeAndValue) {
  ProfileStore::WriteInt("Currency", 700);
  ProfileStore::WriteFloat("VOLUME", 1.0f);
  ProfileStore::WriteString("FuelTime", "t");
  // The list comes back in key order, not in the order of writing: FuelTime was written last but
  // stands second.
  const auto keys = ProfileStore::Keys();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].key, "Currency");
  EXPECT_EQ(engine::TypeOf(keys[0].value), ProfileStore::ValueType::Int);
  EXPECT_EQ(std::get<std::int32_t>(keys[0].value), 700);
  EXPECT_EQ(keys[1].key, "FuelTime");
  EXPECT_EQ(engine::TypeOf(keys[1].value), ProfileStore::ValueType::String);
  EXPECT_EQ(keys[2].key, "VOLUME");
  EXPECT_EQ(engine::TypeOf(keys[2].value), ProfileStore::ValueType::Float);
}

TEST_F(ProfileStoreTest, CloseEndsTheInMemoryProfile) {
  ProfileStore::WriteInt("Currency", 5);
  // An in-memory profile has no file, yet Flush succeeds; it fails only when no profile is open,
  // as the file tests below show.
  EXPECT_TRUE(ProfileStore::Flush());
  EXPECT_TRUE(ProfileStore::Close());
  EXPECT_FALSE(ProfileStore::IsOpen());
  ProfileStore::OpenInMemory();
  EXPECT_FALSE(ProfileStore::Contains("Currency"));
}

// Starts from a closed store because these tests choose when to open the file, and some write
// before that.
class ProfileStoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ProfileStore::Close(); }
  void TearDown() override {
    ProfileStore::Close();
    // Leave no waiting writes behind for the next test.
    ProfileStore::OpenInMemory();
    ProfileStore::Close();
  }
  fs::path file() const { return dir_ / "profile.db"; }

  storage_test::ScratchDir dir_;
};

TEST_F(ProfileStoreFileTest, ValuesSurviveCloseAndReopen) {
  ASSERT_TRUE(ProfileStore::Open(file()));
  EXPECT_EQ(ProfileStore::Path(), file());
  ProfileStore::WriteInt("Currency", 1000);
  // The read sees the write made just before it, ahead of any save, so the balance becomes 700
  // within one frame.
  ProfileStore::WriteInt("Currency", ProfileStore::ReadInt("Currency") - 300);
  ProfileStore::WriteFloat("MartinCamber", 7.5f);
  ProfileStore::WriteString("HELLO", "12/24/2024 09:00:00 AM");
  EXPECT_TRUE(ProfileStore::EndOfFrame());
  ProfileStore::WriteInt("AWARDPOINTS", 20);  // saved by Close
  EXPECT_TRUE(ProfileStore::Close());

  ASSERT_TRUE(ProfileStore::Open(file()));
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 700);
  EXPECT_EQ(ProfileStore::ReadFloat("MartinCamber"), 7.5f);
  EXPECT_EQ(ProfileStore::ReadString("HELLO"), "12/24/2024 09:00:00 AM");
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), 20);
}

TEST_F(ProfileStoreFileTest, EndOfFrameWithoutChangesLeavesTheFileAlone) {
  ASSERT_TRUE(ProfileStore::Open(file()));
  ProfileStore::WriteInt("FUEL", 10);
  ASSERT_TRUE(ProfileStore::EndOfFrame());
  // SQLite appends commits to this write-ahead log, so an unchanged size and time show that none
  // of the 100 frames saved anything. It is checked while the profile is open.
  const fs::path wal = dir_ / "profile.db-wal";
  const auto size = fs::file_size(wal);
  const auto mtime = fs::last_write_time(wal);
  for (int frame = 0; frame < 100; ++frame) {
    ProfileStore::ReadInt("FUEL");
    EXPECT_TRUE(ProfileStore::EndOfFrame());
  }
  EXPECT_EQ(fs::file_size(wal), size);
  EXPECT_EQ(fs::last_write_time(wal), mtime);
}

// Waiting writes are laid over the file key by key: FUEL takes the waiting 10 over the stored 3,
// while XP, not written meanwhile, keeps its 50.
TEST_F(ProfileStoreFileTest, WritesBeforeOpenAreKeptAndWinOverTheFile) {
  ASSERT_TRUE(ProfileStore::Open(file()));
  ProfileStore::WriteInt("FUEL", 3);
  ProfileStore::WriteInt("XP", 50);
  ProfileStore::Close();

  storage_test::LogCapture log;
  ProfileStore::WriteInt("FUEL", 10);
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 10);
  // False here means not saved, not lost: the value stays readable and goes into the file after
  // Open.
  EXPECT_FALSE(ProfileStore::Flush()) << "nothing is on disk yet";
  EXPECT_FALSE(ProfileStore::EndOfFrame());

  ASSERT_TRUE(ProfileStore::Open(file()));
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 10);
  EXPECT_EQ(ProfileStore::ReadInt("XP"), 50);
  EXPECT_TRUE(ProfileStore::Flush());
  ProfileStore::Close();
  ASSERT_TRUE(ProfileStore::Open(file()));
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 10);

  bool reported_waiting = false;
  for (const auto& line : log.lines())
    if (line.find("before the profile was opened") != std::string::npos) reported_waiting = true;
  EXPECT_TRUE(reported_waiting) << ::testing::PrintToString(log.lines());
}

TEST_F(ProfileStoreFileTest, OpenFailureNamesThePathAndKeepsWritesWaiting) {
  // A plain file stands where the path needs a folder, so the profile can't be created beneath it.
  storage_test::WriteBytes(dir_ / "file", "x");
  storage_test::LogCapture log;
  ProfileStore::WriteInt("Currency", 5);
  const auto result = ProfileStore::Open(dir_ / "file" / "profile.db");
  EXPECT_FALSE(result);
  EXPECT_THAT(result.error, HasSubstr((dir_ / "file").string()));
  EXPECT_FALSE(ProfileStore::IsOpen());
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 5);

  // The failed Open must not use up the waiting writes; this one still receives Currency.
  ASSERT_TRUE(ProfileStore::Open(file()));
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 5);
}

// Without the second argument, Open fails and leaves the foreign bytes as they were. With true,
// the file is moved aside under a .corrupt- name and an empty profile takes its place, with no
// damage notice, as no entries were recovered from it.
TEST_F(ProfileStoreFileTest, AFileThatIsNoProfileIsRefusedUnlessTheGameOwnsIt) {
  storage_test::WriteBytes(file(), "definitely not a profile");
  storage_test::LogCapture log;
  const auto refused = ProfileStore::Open(file());
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error.find("is not a profile"), std::string::npos) << refused.error;
  EXPECT_EQ(storage_test::ReadBytes(file()), "definitely not a profile");
  ASSERT_TRUE(ProfileStore::Open(file(), true));
  EXPECT_TRUE(ProfileStore::Keys().empty());
  bool moved = false;
  for (const auto& name : dir_.Names())
    if (name.rfind("profile.db.corrupt-", 0) == 0) moved = true;
  EXPECT_TRUE(moved) << ::testing::PrintToString(dir_.Names());
  EXPECT_EQ(ProfileStore::TakeDamageNotice(), "");
}

TEST_F(ProfileStoreFileTest, ADamagedProfileKeepsWhatReadsAndSaysSoOnce) {
  ASSERT_TRUE(ProfileStore::Open(file()));
  ProfileStore::WriteInt("Currency", 1200);
  ProfileStore::WriteInt("FUEL", 7);
  ProfileStore::WriteString("FuelTime", "12/24/2026 3:00:00 PM");
  ASSERT_TRUE(ProfileStore::Close());
  std::string bytes = storage_test::ReadBytes(file());
  // The count is a four-byte big-endian number at offset 28, so this is its lowest byte. The rows
  // themselves stay intact, which is why all three can be recovered.
  bytes[31] = static_cast<char>(bytes[31] + 1);  // the header's page count, one off
  storage_test::WriteBytes(file(), bytes);

  storage_test::LogCapture log;
  // A damaged profile opens without the second argument, unlike a file that is no profile at all.
  ASSERT_TRUE(ProfileStore::Open(file()));
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 1200);
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 7);
  // Taking the notice also clears it, so a second call returns an empty string.
  EXPECT_EQ(ProfileStore::TakeDamageNotice(),
            "Your save was damaged; 3 of 3 entries were recovered");
  EXPECT_EQ(ProfileStore::TakeDamageNotice(), "") << "told once";
}

TEST_F(ProfileStoreFileTest, OpeningAnotherProfileSavesTheFirst) {
  ASSERT_TRUE(ProfileStore::Open(file()));
  ProfileStore::WriteInt("Currency", 42);
  // No Close in between: Open itself must save the first profile before switching, and none of its
  // values may leak into the second.
  ASSERT_TRUE(ProfileStore::Open(dir_ / "other.db"));
  EXPECT_FALSE(ProfileStore::Contains("Currency"));
  ASSERT_TRUE(ProfileStore::Open(file()));
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 42);
}

}  // namespace
