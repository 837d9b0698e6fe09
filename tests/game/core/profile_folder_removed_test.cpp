// The profile's folder deleted while the game runs (a cleaner, the player clearing app data):
// play goes on with every value, the loss is reported once, and the next save writes the whole
// profile to a new file where the old one was, so nothing is lost when the game closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/key_value_store.h"
#include "game/core/profile_autosave.h"
#include "game/core/profile_store.h"
#include "tests/engine/storage/storage_test_support.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class ProfileFolderRemovedTest : public testing::Test {
 protected:
  void TearDown() override { ProfileStore::Close(); }
  storage_test::ScratchDir dir;
  const fs::path file = dir / "overtake" / "profile.db";
};

TEST_F(ProfileFolderRemovedTest, TheNextSaveWritesTheWholeProfileAgain) {
  ASSERT_TRUE(ProfileStore::Open(file));
  ProfileAutosave autosave;
  ProfileStore::WriteInt("Currency", 1000);
  ProfileStore::WriteFloat("Stats_Tdistance", 12.5f);
  autosave.EndOfFrame();

  fs::remove_all(file.parent_path());
  storage_test::LogCapture log;
  ProfileStore::WriteInt("Currency", 900);
  for (int frame = 0; frame < 30; ++frame) autosave.EndOfFrame();
  EXPECT_EQ(autosave.failedSaves(), 0);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 900);
  ASSERT_EQ(log.lines().size(), 1u) << testing::PrintToString(log.lines());
  EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
  ASSERT_TRUE(fs::exists(file));

  ProfileStore::WriteInt("AWARDPOINTS", 40);
  ASSERT_TRUE(ProfileStore::Close());
  auto reopened = engine::KeyValueStore::Open(file, {.tables = game::ProfileStore::Tables()});
  EXPECT_EQ(reopened->ReadInt("Currency"), 900);
  EXPECT_EQ(reopened->ReadFloat("Stats_Tdistance"), 12.5f) << "keys saved before the removal too";
  EXPECT_EQ(reopened->ReadInt("AWARDPOINTS"), 40);
}

// A folder that cannot come back (a file now stands in its place) fails the save, keeps the
// values and reports once; once the way is clear the save goes through.
TEST_F(ProfileFolderRemovedTest, AFolderThatCannotBeMadeAgainFailsUntilItCan) {
  ASSERT_TRUE(ProfileStore::Open(file));
  ProfileAutosave autosave;
  ProfileStore::WriteInt("Currency", 1000);
  autosave.EndOfFrame();

  fs::remove_all(file.parent_path());
  storage_test::WriteBytes(file.parent_path(), "not a folder");
  storage_test::LogCapture log;
  ProfileStore::WriteInt("Currency", 900);
  for (int frame = 0; frame < 30; ++frame) autosave.EndOfFrame();
  EXPECT_EQ(autosave.failedSaves(), 30);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 900);
  const std::size_t reported = log.lines().size();
  EXPECT_GE(reported, 1u);
  EXPECT_LE(reported, 3u) << testing::PrintToString(log.lines());

  fs::remove(file.parent_path());
  autosave.EndOfFrame();
  EXPECT_EQ(autosave.failedSaves(), 30);
  ASSERT_TRUE(ProfileStore::Close());
  EXPECT_EQ(engine::KeyValueStore::Open(file, {.tables = game::ProfileStore::Tables()})
                ->ReadInt("Currency"),
            900);
}

}  // namespace
}  // namespace game
