/*
 * Checks the system clock in its real, fixed and shifted states. The state belongs to the whole
 * process, so the fixture goes back to the real clock after each test. Readings of the running
 * clock are bracketed between two others, since a second may tick over in between.
 */
#include "engine/platform/system_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A tm counts years from 1900 and months from 0, so both are adjusted. A leap second, reported as
// 60, is lowered to 59.
DateTime LocalFromTimeT(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
}

class SystemClockTest : public testing::Test {
 protected:
  void TearDown() override { SystemClock::UseRealClock(); }
};

TEST_F(SystemClockTest, RealClockIsTheLocalWallClock) {
  // Five hours east of UTC, so a clock read in UTC would be caught.
  const char* old_tz = std::getenv("TZ");
  // Copied because setenv may invalidate the text that getenv returned. Afterwards old_tz only
  // tells whether the variable was set.
  const std::string saved_tz = old_tz ? old_tz : "";
  setenv("TZ", "XYZ-5", 1);
  tzset();
  const std::time_t before = std::time(nullptr);
  const DateTime now = SystemClock::Now();
  const std::time_t after = std::time(nullptr);
  EXPECT_FALSE(SystemClock::IsFixed());
  EXPECT_GE(now, LocalFromTimeT(before));
  EXPECT_LE(now, LocalFromTimeT(after));
  EXPECT_GE(now - LocalFromTimeT(before), 0);
  std::tm utc{};
  gmtime_r(&before, &utc);
  // Proves that the new zone took effect. Without it the comparisons above could pass with
  // everything in UTC.
  EXPECT_EQ(LocalFromTimeT(before).Hour(), (utc.tm_hour + 5) % 24);

  if (old_tz) {
    setenv("TZ", saved_tz.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST_F(SystemClockTest, FixedClockStandsStillUntilAdvanced) {
  SystemClock::SetFixed(DateTime(2026, 12, 31, 23, 59, 50));
  EXPECT_TRUE(SystemClock::IsFixed());
  EXPECT_EQ(SystemClock::Now(), DateTime(2026, 12, 31, 23, 59, 50));
  EXPECT_EQ(SystemClock::Now(), DateTime(2026, 12, 31, 23, 59, 50));
  // Fifteen seconds from 23:59:50 carry through minute, hour, day, month and year, and the
  // negative step below borrows back across the same border.
  SystemClock::Advance(15);
  EXPECT_EQ(SystemClock::Now(), DateTime(2027, 1, 1, 0, 0, 5));
  SystemClock::Advance(-6);
  EXPECT_EQ(SystemClock::Now(), DateTime(2026, 12, 31, 23, 59, 59));
  SystemClock::Advance(2 * 3600);
  EXPECT_EQ(SystemClock::Now(), DateTime(2027, 1, 1, 1, 59, 59));
}

TEST_F(SystemClockTest, AdvancingTheRealClockShiftsItUntilReleased) {
  SystemClock::Advance(3600);
  const DateTime before = SystemClock::RealNow();
  const DateTime shifted = SystemClock::Now();
  const DateTime after = SystemClock::RealNow();
  EXPECT_GE(shifted, before.AddSeconds(3600));
  EXPECT_LE(shifted, after.AddSeconds(3600));

  SystemClock::UseRealClock();
  const DateTime released = SystemClock::Now();
  // A leftover shift of one hour would put the released time ahead of the real clock and fail
  // here.
  EXPECT_LE(released, SystemClock::RealNow());
  EXPECT_GE(released, after);
}

TEST_F(SystemClockTest, SettingAFixedMomentDropsAnEarlierShift) {
  SystemClock::Advance(600);
  SystemClock::SetFixed(DateTime(2026, 3, 1));
  // Had the 600 seconds survived, this would read 00:10:00.
  EXPECT_EQ(SystemClock::Now(), DateTime(2026, 3, 1));
}

TEST_F(SystemClockTest, ReadersOnOtherThreadsSeeWholeSteps) {
  const DateTime start(2026, 1, 1);
  SystemClock::SetFixed(start);
  constexpr int kWriters = 4;
  constexpr int kSteps = 2000;
  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; ++w) {
    threads.emplace_back([] {
      for (int i = 0; i < kSteps; ++i) {
        SystemClock::Advance(1);
      }
    });
  }
  std::vector<int> went_backwards(2, 0);
  for (int r = 0; r < 2; ++r) {
    // The index r is captured by value because the loop changes it while the thread runs. Each
    // reader writes only its own element, so the vector needs no lock.
    threads.emplace_back([&, r] {
      DateTime last = start;
      for (int i = 0; i < kSteps; ++i) {
        const DateTime now = SystemClock::Now();
        went_backwards[r] += now < last ? 1 : 0;
        last = now;
      }
    });
  }
  for (std::thread& t : threads) {
    t.join();
  }
  EXPECT_EQ(went_backwards, std::vector<int>(2, 0));
  // Four writers with 2000 steps make 8000 seconds. A lost update between two writers would leave
  // fewer.
  EXPECT_EQ(SystemClock::Now() - start, kWriters * kSteps);
}

}  // namespace
}  // namespace engine
