/*
 * Checks the event log by the lines it leaves on disk and by its written and dropped counters.
 * Each test works in an empty folder of its own, appends lines, and then calls Flush or destroys
 * the log before it looks at the file, because appended lines are queued first.
 */
#include "engine/platform/event_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("event_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that never reached TearDown left behind. The log appends to existing
    // files, so old lines would upset the counts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(EventLogTest, AppendsLinesInOrderAndKeepsEarlierContent) {
  fs::path file = dir_ / "events.jsonl";
  {
    // The temporary stream closes at the end of this statement, so "earlier" is on disk before the
    // log opens the file.
    std::ofstream(file) << "earlier\n";
    engine::EventLog log(file);
    for (int i = 0; i < 100; ++i) log.Append("line " + std::to_string(i));
    log.Flush();
    EXPECT_EQ(log.written(), 100u);
    EXPECT_EQ(log.dropped(), 0u);
  }
  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines.front(), "earlier");
  EXPECT_EQ(lines.back(), "line 99");
}

TEST_F(EventLogTest, DestructionWritesWhatIsQueued) {
  fs::path file = dir_ / "events.jsonl";
  {
    // There is no Flush here, so only the destructor at the end of the block can bring the 50
    // lines to disk.
    engine::EventLog log(file);
    for (int i = 0; i < 50; ++i) log.Append("x");
  }
  EXPECT_EQ(Lines(file).size(), 50u);
}

TEST_F(EventLogTest, AnUnwritableFileDropsLinesAndRecoversWhenTheFolderReturns) {
  fs::path folder = dir_ / "gone";
  fs::path file = folder / "events.jsonl";
  engine::EventLog log(file);
  log.Append("lost");
  log.Flush();
  // A line that fails is counted and given up, not retried: "lost" is absent once the folder
  // exists.
  EXPECT_EQ(log.dropped(), 1u);
  EXPECT_EQ(log.written(), 0u);

  fs::create_directories(folder);
  log.Append("kept");
  log.Flush();
  EXPECT_EQ(log.written(), 1u);
  EXPECT_EQ(Lines(file), std::vector<std::string>{"kept"});
}

TEST_F(EventLogTest, AFullQueueDropsInsteadOfWaiting) {
  fs::path file = dir_ / "events.jsonl";
  engine::EventLog log(file, 0);
  log.Append("never queued");
  log.Flush();
  EXPECT_EQ(log.dropped(), 1u);
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
