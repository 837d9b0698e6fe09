// The local leaderboard on a profile file: the best ten of each mode, kept across restarts,
// and every run a mode can end with offered its place.
#include "game/core/leaderboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "game/core/profile_store.h"

namespace {

using game::Leaderboard;
using game::LeaderboardEntry;
using game::ProfileStore;
namespace fs = std::filesystem;

// Each test works on a real file in a folder named after the process id and the test, so tests
// running side by side don't share a profile. The store is static, so TearDown closes it before
// the folder is deleted.
class LeaderboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("overtake-board-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    ASSERT_TRUE(ProfileStore::Open(folder / "p.db"));
  }
  void TearDown() override {
    ProfileStore::Close();
    fs::remove_all(folder);
  }
  // Closing and reopening the same file makes the checks that follow read what was saved, as after
  // a new start of the game.
  void Restart() {
    ASSERT_TRUE(ProfileStore::Close());
    ASSERT_TRUE(ProfileStore::Open(folder / "p.db"));
  }
  // Distance and near misses are derived from the score, so a row can be checked against its own
  // run: 3000 gives 3.0 and 30.
  static LeaderboardEntry Entry(int mode, float score, std::string car = "Corvane Sprite RS") {
    return {mode, score, score / 1000.0f, static_cast<int>(score / 100.0f), "2026-12-24", car};
  }
  fs::path folder;
};

TEST_F(LeaderboardTest, KeepsTheBestTenOfEachModeAcrossRestarts) {
  // Fifteen endless runs in a jumbled order, and two police chases between them.
  const float scores[] = {500, 1500, 100, 2500, 900, 3000, 50,  1200,
                          700, 2200, 800, 1800, 300, 2700, 1100};
  for (float s : scores) Leaderboard::Submit(Entry(1, s));
  // Submit returns the place taken, counted from 1. 650 beats 400, so both runs come first,
  // whatever the fuller board of mode 1 holds.
  EXPECT_EQ(Leaderboard::Submit(Entry(3, 400)), 1);
  EXPECT_EQ(Leaderboard::Submit(Entry(3, 650)), 1);
  Restart();

  const std::vector<LeaderboardEntry> endless = Leaderboard::Best(1);
  ASSERT_EQ(endless.size(), 10u);
  const float best[] = {3000, 2700, 2500, 2200, 1800, 1500, 1200, 1100, 900, 800};
  for (size_t i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(endless[i].score, best[i]) << i;
  EXPECT_FLOAT_EQ(endless[0].distance, 3.0f);
  EXPECT_EQ(endless[0].nearMisses, 30);
  EXPECT_EQ(endless[0].date, "2026-12-24");
  EXPECT_EQ(endless[0].car, "Corvane Sprite RS");
  const std::vector<LeaderboardEntry> chase = Leaderboard::Best(3);
  ASSERT_EQ(chase.size(), 2u);
  EXPECT_FLOAT_EQ(chase[0].score, 650);
  EXPECT_TRUE(Leaderboard::Best(2).empty());

  // The tenth score is 800, so 799 gets 0, meaning no place. 2600 lands below 3000 and 2700 and
  // pushes 800 out; the equal 2600 lands one lower and pushes 900 out, which leaves 1100 tenth.
  EXPECT_EQ(Leaderboard::Submit(Entry(1, 799)), 0) << "below the tenth";
  EXPECT_EQ(Leaderboard::Submit(Entry(1, 2600)), 3);
  EXPECT_EQ(Leaderboard::Submit(Entry(1, 2600, "second")), 4) << "a tie goes below";
  Restart();
  EXPECT_EQ(Leaderboard::Best(1)[3].car, "second");
  EXPECT_FLOAT_EQ(Leaderboard::Best(1)[9].score, 1100) << "still ten";
  EXPECT_EQ(ProfileStore::Keys().size(), 0u) << "never mixed with the typed keys";
}

TEST_F(LeaderboardTest, RefusesNothingARunCanProduce) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    LeaderboardEntry run;
    // The score expected after the restart; it differs from the submitted one only for the run
    // that is not a number, which is kept as 0.
    float storedScore;
  } cases[] = {
      {"a score of nothing", {2, 0.0f, 0.0f, 0, "2026-12-24", "Aldermoor Meridian GT"}, 0.0f},
      {"the largest score",
       {4, std::numeric_limits<float>::max(), 100.0f, 2147483647, "2026-12-24", "x"},
       std::numeric_limits<float>::max()},
      {"no car name", {5, 10.0f, 0.01f, 1, "2026-12-24", ""}, 10.0f},
      {"a name beyond ASCII", {6, 20.0f, 0.5f, 2, "2026-12-24", "Vireo Veloce 4.5 — ü"}, 20.0f},
      {"a score that is not a number", {1, std::nanf(""), -inf, -5, "", "y"}, 0.0f},
  };
  // Each case has a mode of its own, so each run meets an empty board and must come first, even
  // with a score of 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Leaderboard::Submit(c.run), 1);
  }
  Restart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<LeaderboardEntry> board = Leaderboard::Best(c.run.mode);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_FLOAT_EQ(board[0].score, c.storedScore);
    EXPECT_EQ(board[0].car, c.run.car);
    EXPECT_GE(board[0].distance, 0.0f);
    EXPECT_GE(board[0].nearMisses, 0);
  }
  // Modes 7 and 0 lie just outside the 1 to 6 used above.
  EXPECT_EQ(Leaderboard::Submit(Entry(7, 10)), 0) << "no such mode";
  EXPECT_EQ(Leaderboard::Submit(Entry(0, 10)), 0);
}

}  // namespace
