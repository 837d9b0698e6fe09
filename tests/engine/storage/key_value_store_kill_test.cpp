// A process killed at any moment loses nothing it had committed: a child commits a counter in
// a loop and reports each committed value; it is killed at a random moment and the file must
// open and hold at least the last value reported.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/key_value_store.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using engine::KeyValueStore;
namespace fs = std::filesystem;

constexpr int kBatchKeys = 30;

// Runs in the forked child; never returns.
[[noreturn]] void CommitForever(const fs::path& file, int report_fd) {
  std::unique_ptr<KeyValueStore> store;
  try {
    store = KeyValueStore::Open(file);
  } catch (...) {
    _exit(2);
  }
  std::int32_t counter = store->ReadInt("counter");
  for (;;) {
    ++counter;
    // Every key of a batch carries the counter, so a half-applied commit would show.
    store->WriteInt("counter", counter);
    store->WriteString("counter text", std::to_string(counter));
    for (int i = 0; i < kBatchKeys; ++i)
      store->WriteFloat("batch" + std::to_string(i), static_cast<float>(counter));
    if (!store->Commit()) _exit(3);
    if (write(report_fd, &counter, sizeof counter) != sizeof counter) _exit(4);
  }
}

// Kills the child if the test leaves early.
struct ChildGuard {
  pid_t pid = -1;
  ~ChildGuard() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

bool ReadReport(int fd, std::int32_t* value) {
  char* out = reinterpret_cast<char*>(value);
  std::size_t got = 0;
  while (got < sizeof *value) {
    const ssize_t n = read(fd, out + got, sizeof *value - got);
    if (n == 0) return false;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  return true;
}

TEST(KeyValueStoreKillTest, CommittedValuesSurviveSigkill) {
  storage_test::ScratchDir dir;
  const fs::path file = dir / "profile.db";
  {
    auto store = KeyValueStore::Open(file);
    store->WriteString("written once", "before the first kill");
  }
  std::mt19937 rng(std::random_device{}());
  std::int32_t last_reported = 0;

  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ChildGuard child;
    child.pid = fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
      close(fds[0]);
      CommitForever(file, fds[1]);
    }
    close(fds[1]);

    // Let it commit for a random number of rounds, then kill it a random moment later.
    const int reports_before_kill = std::uniform_int_distribution<int>(1, 400)(rng);
    std::int32_t value = 0;
    for (int i = 0; i < reports_before_kill && ReadReport(fds[0], &value); ++i)
      last_reported = value;
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
    ASSERT_EQ(kill(child.pid, SIGKILL), 0);
    // Whatever it reported before it died was committed before it was reported.
    while (ReadReport(fds[0], &value)) last_reported = value;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    child.pid = -1;
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    storage_test::LogCapture log;
    auto store = KeyValueStore::Open(file);
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    const std::int32_t counter = store->ReadInt("counter", -1);
    EXPECT_GE(counter, last_reported);
    EXPECT_EQ(store->ReadString("counter text"), std::to_string(counter));
    for (int i = 0; i < kBatchKeys; ++i)
      ASSERT_EQ(store->ReadFloat("batch" + std::to_string(i)), static_cast<float>(counter));
    EXPECT_EQ(store->ReadString("written once"), "before the first kill");
    last_reported = counter;
  }
  EXPECT_GT(last_reported, 0);
  for (const auto& name : dir.Names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos);
}

}  // namespace
