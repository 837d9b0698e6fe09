// The profile across a whole session of the game binary: held by one copy at a time, private
// to its owner, saved and tidied up on SIGTERM and SIGINT, and a session whose changes could
// not be saved ends with a failure rather than as a success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/game_app.h"
#include "engine/storage/file_lock.h"
#include "engine/storage/key_value_store.h"
#include "game/core/profile_store.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

namespace fs = std::filesystem;
using storage_test::ScratchDir;

struct Ended {
  int code = -1;  // exit code, or -1 when a signal ended it
  int signal = 0;
  std::string err;
};

// Runs the game binary with `args`; `fileSizeLimit` caps every file it writes (a full disk),
// `stopWith` is sent once the profile is open.
Ended RunBinary(const std::vector<std::string>& args, const fs::path& errFile,
                std::optional<rlim_t> fileSizeLimit = {}, int stopWith = 0) {
  const pid_t child = fork();
  if (child == 0) {
    const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    const int devnull = ::open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    if (fileSizeLimit) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{*fileSizeLimit, *fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv{const_cast<char*>(OVERTAKE_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(OVERTAKE_BINARY, argv.data());
    _exit(127);
  }
  auto readErr = [&] {
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  if (stopWith != 0) {
    for (int i = 0; i < 400 && readErr().find("profile: opened") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(child, stopWith);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Ended ended;
  if (WIFEXITED(status)) ended.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  ended.err = readErr();
  return ended;
}

TEST(ProfileSessionTest, ANewProfileIsPrivateToItsOwner) {
  ScratchDir dir;
  const fs::path file = dir / "saves" / "profile.db";
  const Ended ended =
      RunBinary({"--headless", "--frames", "3", "--profile", file.string()}, dir / "err");
  ASSERT_EQ(ended.code, 0) << ended.err;
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(ProfileSessionTest, ASecondCopyOnAHeldProfileRunsOnACopyAndSaysSo) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  engine::KeyValueStore::Open(file, {.tables = game::ProfileStore::Tables()})
      ->WriteInt("Currency", 100);
  std::optional<engine::FileLock> held;
  std::string error;
  ASSERT_EQ(engine::FileLock::Acquire(file, &held, &error), engine::FileLock::Outcome::Held);

  const Ended ended =
      RunBinary({"--headless", "--frames", "3", "--profile", file.string(), "--set",
                 "Currency=int:999", "--dump-profile", (dir / "dump.json").string()},
                dir / "err");
  ASSERT_EQ(ended.code, 0) << ended.err;
  EXPECT_NE(ended.err.find("is in use by another copy of the game"), std::string::npos)
      << ended.err;
  std::ifstream dump(dir / "dump.json");
  std::stringstream text;
  text << dump.rdbuf();
  EXPECT_NE(text.str().find("999"), std::string::npos) << "the run had the copy to work on";
  held.reset();
  EXPECT_EQ(engine::KeyValueStore::Open(file, {.tables = game::ProfileStore::Tables()})
                ->ReadInt("Currency"),
            100)
      << "the held one kept";
}

TEST(ProfileSessionTest, SigtermAndSigintSaveTidyUpAndExitCleanly) {
  for (const int stop : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(stop);
    ScratchDir dir;
    const Ended ended = RunBinary({"--headless", "--seconds", "100000", "--set", "Currency=int:77"},
                                  dir / "err", std::nullopt, stop);
    EXPECT_EQ(ended.signal, 0);
    EXPECT_EQ(ended.code, 0) << ended.err;
    std::smatch folder;
    const std::regex opened("profile: opened (\\S+)/profile\\.db");
    ASSERT_TRUE(std::regex_search(ended.err, folder, opened)) << ended.err;
    EXPECT_FALSE(fs::exists(folder[1].str())) << "the temporary profile is removed";
  }
}

// A full disk for the whole session: the changes stay in memory, cannot reach the file at
// close, and the session says so with its exit code.
TEST(ProfileSessionTest, ChangesLostAtCloseEndTheSessionWithAFailure) {
  ScratchDir dir;
  const fs::path file = dir / "profile.db";
  {
    engine::KeyValueStore::Open(file, {.tables = game::ProfileStore::Tables()})
        ->WriteInt("Currency", 5);
  }
  const std::string big(48 * 1024, 'x');  // more than the write-ahead log may grow to
  const Ended ended = RunBinary(
      {"--headless", "--frames", "5", "--profile", file.string(), "--set", "Notes=string:" + big},
      dir / "err", rlim_t{40 * 1024});
  EXPECT_EQ(ended.signal, 0);
  EXPECT_NE(ended.code, 0) << ended.err;
  EXPECT_NE(ended.err.find("could not be saved"), std::string::npos) << ended.err;
  EXPECT_EQ(engine::KeyValueStore::Open(file, {.tables = game::ProfileStore::Tables()})
                ->ReadInt("Currency"),
            5)
      << "the last save stays";
}

}  // namespace
