// The profile on a disk that fills up: a save that cannot be written keeps every change in
// memory, says so once however many frames fail, leaves the file on disk as the last good save,
// and goes through once there is room again.
//
// Two ways to fill the disk: the process's file-size limit (works anywhere), and a small tmpfs
// mounted for the test and filled to the last byte (needs the right to mount; skipped without).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/key_value_store.h"
#include "game/core/profile_autosave.h"
#include "game/core/profile_store.h"
#include "game/core/save_notice.h"
#include "tests/engine/storage/storage_test_support.h"
#include "tests/support/scene_harness.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class FullDisk {
 public:
  virtual ~FullDisk() = default;
  // The folder the profile lives in; empty with `skip` set when this kind cannot run here.
  virtual fs::path Folder(std::string& skip) = 0;
  virtual void Fill() = 0;
  virtual void Free() = 0;
};

// No file may grow past its present size: every write that extends one fails with EFBIG.
class FileSizeLimit : public FullDisk {
 public:
  ~FileSizeLimit() override { Free(); }
  fs::path Folder(std::string&) override { return dir_.path(); }
  void Fill() override {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      largest = std::max<std::uintmax_t>(largest, entry.file_size());
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(largest);
    setrlimit(RLIMIT_FSIZE, &limit);
    filled_ = true;
  }
  void Free() override {
    if (!filled_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
    filled_ = false;
  }

 private:
  storage_test::ScratchDir dir_;
  rlimit saved_{};
  sighandler_t previous_ = SIG_DFL;
  bool filled_ = false;
};

// A 4 MiB tmpfs; a filler file takes every free byte.
class SmallTmpfs : public FullDisk {
 public:
  ~SmallTmpfs() override {
    if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
  }
  fs::path Folder(std::string& skip) override {
    if (mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=4m") != 0) {
      skip = std::string("cannot mount a tmpfs here (") + std::strerror(errno) + ")";
      return {};
    }
    mounted_ = true;
    return dir_.path();
  }
  void Fill() override {
    std::ofstream filler(dir_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  void Free() override { fs::remove(dir_ / "filler"); }

 private:
  storage_test::ScratchDir dir_;
  bool mounted_ = false;
};

// The rows a read-only reader finds in the file, the way the next start would see them.
struct OnDisk {
  std::string integrity;
  int currency = -1;
  int rows = 0;
};

OnDisk ReadOnDisk(const fs::path& file) {
  OnDisk result;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return result;
  }
  auto each = [](void* out, int, char** values, char**) {
    *static_cast<std::string*>(out) = values[0] ? values[0] : "";
    return 0;
  };
  std::string text;
  sqlite3_exec(db, "PRAGMA integrity_check", each, &result.integrity, nullptr);
  if (sqlite3_exec(db, "SELECT value FROM kv WHERE key = 'Currency'", each, &text, nullptr) ==
          SQLITE_OK &&
      !text.empty())
    result.currency = std::stoi(text);
  text.clear();
  sqlite3_exec(db, "SELECT count(*) FROM kv", each, &text, nullptr);
  if (!text.empty()) result.rows = std::stoi(text);
  sqlite3_close(db);
  return result;
}

enum class Kind { FileSizeLimit, SmallTmpfs };

class ProfileFullDiskTest : public testing::TestWithParam<Kind> {
 protected:
  void TearDown() override { ProfileStore::Close(); }
};

TEST_P(ProfileFullDiskTest, AFailedSaveKeepsTheProfileAndSucceedsWhenSpaceReturns) {
  std::unique_ptr<FullDisk> disk;
  if (GetParam() == Kind::FileSizeLimit) {
    disk = std::make_unique<FileSizeLimit>();
  } else {
    disk = std::make_unique<SmallTmpfs>();
  }
  std::string skip;
  const fs::path folder = disk->Folder(skip);
  if (folder.empty()) GTEST_SKIP() << skip;
  const fs::path file = folder / "profile.db";

  ASSERT_TRUE(ProfileStore::Open(file));
  ProfileAutosave autosave;
  // The player sees it on screen while saving fails, and when it works again.
  testing_support::SceneHarness h{0.02f};
  SaveNotice* notice = nullptr;
  h.Load([&](engine::Scene& s) { notice = &s.CreateObject("Notice").AddComponent<SaveNotice>(); });
  h.Step();
  EXPECT_EQ(notice->text(), "");
  ProfileStore::WriteInt("Currency", 1000);
  ProfileStore::WriteString("DailyBonus", "12/23/2026 4:05:09 PM");
  for (int i = 0; i < 20; ++i) ProfileStore::WriteInt("Race" + std::to_string(i) + "Win", i);
  autosave.EndOfFrame();
  ASSERT_EQ(autosave.failedSaves(), 0);
  const int savedRows = ReadOnDisk(file).rows;
  ASSERT_EQ(savedRows, 22);

  disk->Fill();
  storage_test::LogCapture log;
  // More than the room left, so the save must grow a file.
  const std::string notes(3 << 20, 'n');
  ProfileStore::WriteInt("Currency", 700);
  ProfileStore::WriteString("PLAYERNAME", notes);
  for (int frame = 0; frame < 3; ++frame) autosave.EndOfFrame();
  const std::size_t reported = log.lines().size();
  for (int frame = 0; frame < 60; ++frame) autosave.EndOfFrame();
  EXPECT_EQ(autosave.failedSaves(), 63);
  EXPECT_GE(reported, 1u);
  EXPECT_EQ(log.lines().size(), reported) << "reported once, not every frame";
  h.Step();
  EXPECT_EQ(notice->text(), SaveNotice::kFailingText);
  h.StepSeconds(30.0);
  EXPECT_EQ(notice->text(), SaveNotice::kFailingText) << "for as long as saving fails";
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 700);
  EXPECT_EQ(ProfileStore::ReadString("PLAYERNAME").size(), notes.size());

  // Meanwhile the file is the last good save, whole.
  const OnDisk during = ReadOnDisk(file);
  EXPECT_EQ(during.integrity, "ok");
  EXPECT_EQ(during.currency, 1000);
  EXPECT_EQ(during.rows, savedRows);

  disk->Free();
  autosave.EndOfFrame();
  EXPECT_EQ(autosave.failedSaves(), 63) << "the save after space returns goes through";
  EXPECT_NE(log.lines().back().find("saving works again"), std::string::npos);
  h.Step();
  EXPECT_EQ(notice->text(), SaveNotice::kWorksAgainText);
  h.StepSeconds(SaveNotice::kRecoveredSeconds + 0.5);
  EXPECT_EQ(notice->text(), "");
  const std::vector<ProfileStore::Entry> inMemory = ProfileStore::Keys();
  ASSERT_TRUE(ProfileStore::Close());

  auto reopened = engine::KeyValueStore::Open(file, {.tables = game::ProfileStore::Tables()});
  const std::vector<engine::KeyValueEntry> entries = reopened->Entries();
  ASSERT_EQ(entries.size(), inMemory.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].key, inMemory[i].key);
    EXPECT_EQ(entries[i].value, inMemory[i].value) << entries[i].key;
  }
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Disks, ProfileFullDiskTest,
                         testing::Values(Kind::FileSizeLimit, Kind::SmallTmpfs),
                         [](const auto& info) {
                           return std::string(info.param == Kind::FileSizeLimit ? "FileSizeLimit"
                                                                                : "SmallTmpfs");
                         });

}  // namespace
}  // namespace game
