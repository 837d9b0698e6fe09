/*
 * Checks a date and time made of whole seconds in the years 1 to 9999. Fields and a count of
 * seconds from the start of year 1 must convert into each other without loss, and differences,
 * additions and ordering must agree with that count across month ends, leap days and New Year.
 * Values that do not exist are refused in two ways: FromParts returns an empty optional, while the
 * constructor and the arithmetic throw. No time zone or clock change enters the results.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Plain integers, because a DateTime cannot hold the impossible values that half of the table
// needs.
struct Parts {
  int year, month, day, hour, minute, second;
};

class DateTimeValidity : public testing::TestWithParam<std::pair<Parts, bool>> {};

// IsValid, FromParts and the constructor are three ways to the same rule and must agree on it for
// the refused rows.
TEST_P(DateTimeValidity, AcceptsOnlyMomentsThatExist) {
  const auto& [p, valid] = GetParam();
  EXPECT_EQ(DateTime::IsValid(p.year, p.month, p.day, p.hour, p.minute, p.second), valid);
  EXPECT_EQ(DateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second).has_value(),
            valid);
  if (!valid) {
    EXPECT_THROW(DateTime(p.year, p.month, p.day, p.hour, p.minute, p.second),
                 std::invalid_argument);
  }
}

// Both ends of the range are tested with their neighbours: years 1 and 9999 pass, 0 and 10000
// fail. Hour 24 and second 60 are refused, so neither an end-of-day midnight nor a leap second can
// be expressed.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DateTimeValidity,
    testing::Values(
        std::pair{Parts{2024, 2, 29, 0, 0, 0}, true},   // leap year
        std::pair{Parts{2000, 2, 29, 0, 0, 0}, true},   // divisible by 400
        std::pair{Parts{1900, 2, 29, 0, 0, 0}, false},  // century, not leap
        std::pair{Parts{2023, 2, 29, 0, 0, 0}, false},
        std::pair{Parts{2026, 2, 31, 12, 0, 0}, false},  // 31 February
        std::pair{Parts{2026, 4, 31, 0, 0, 0}, false},
        std::pair{Parts{2026, 12, 31, 23, 59, 59}, true},
        std::pair{Parts{2026, 13, 1, 0, 0, 0}, false}, std::pair{Parts{2026, 0, 1, 0, 0, 0}, false},
        std::pair{Parts{2026, 1, 0, 0, 0, 0}, false}, std::pair{Parts{2026, 1, 1, 24, 0, 0}, false},
        std::pair{Parts{2026, 1, 1, 25, 0, 0}, false},
        std::pair{Parts{2026, 1, 1, 0, 60, 0}, false},
        std::pair{Parts{2026, 1, 1, 0, 0, 60}, false},
        std::pair{Parts{2026, 1, 1, -1, 0, 0}, false}, std::pair{Parts{1, 1, 1, 0, 0, 0}, true},
        std::pair{Parts{0, 1, 1, 0, 0, 0}, false}, std::pair{Parts{9999, 12, 31, 23, 59, 59}, true},
        std::pair{Parts{10000, 1, 1, 0, 0, 0}, false}));

TEST(DateTime, KeepsItsFields) {
  const DateTime t(2026, 12, 23, 16, 5, 9);
  EXPECT_EQ(t.Year(), 2026);
  EXPECT_EQ(t.Month(), 12);
  EXPECT_EQ(t.Day(), 23);
  EXPECT_EQ(t.Hour(), 16);
  EXPECT_EQ(t.Minute(), 5);
  EXPECT_EQ(t.Second(), 9);
  // Single digits are padded here, so minute 5 and second 9 become 05 and 09.
  EXPECT_EQ(t.ToIsoText(), "2026-12-23 16:05:09");
}

TEST(DateTime, CountsSecondsFromTheFirstDayOfYearOne) {
  // A default-constructed value is the first supported moment, which is why its count is zero.
  EXPECT_EQ(DateTime().ToSeconds(), 0);
  EXPECT_EQ(DateTime(1, 1, 2).ToSeconds(), 86400);
  // 719162 days lie between 0001-01-01 and the Unix epoch in the proleptic Gregorian calendar.
  EXPECT_EQ(DateTime(1970, 1, 1).ToSeconds(), 719162LL * 86400);
  // 3661 seconds are 3600 + 60 + 1, one hour, one minute and one second past midnight.
  EXPECT_EQ(DateTime::FromSeconds(719162LL * 86400 + 3661), DateTime(1970, 1, 1, 1, 1, 1));
}

TEST(DateTime, SecondsRoundTripThroughFieldsOverTheWholeRange) {
  const std::int64_t last = DateTime::Max().ToSeconds();
  // A step that is prime and not a whole number of days lands on every time of day.
  for (std::int64_t s = 0; s <= last; s += 86'399'993) {
    const DateTime t = DateTime::FromSeconds(s);
    const auto rebuilt =
        DateTime::FromParts(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
    // ASSERT leaves the test before the empty optional is dereferenced below, and it keeps one
    // fault from being reported for the remaining samples.
    ASSERT_TRUE(rebuilt.has_value()) << t.ToIsoText();
    ASSERT_EQ(rebuilt->ToSeconds(), s);
  }
  EXPECT_EQ(DateTime::Max(), DateTime(9999, 12, 31, 23, 59, 59));
}

struct Elapsed {
  DateTime from;
  DateTime to;
  std::int64_t seconds;
};

class DateTimeElapsed : public testing::TestWithParam<Elapsed> {};

// Checks the four relations that tie subtraction to AddSeconds: swapping the operands flips the
// sign, and adding the difference leads from either end to the other.
TEST_P(DateTimeElapsed, IsTheDifferenceInCivilSeconds) {
  const Elapsed& c = GetParam();
  EXPECT_EQ(c.to - c.from, c.seconds);
  EXPECT_EQ(c.from - c.to, -c.seconds);
  EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to);
  EXPECT_EQ(c.to.AddSeconds(-c.seconds), c.from);
}

// The same dates give different answers by year: noon on 28 February to noon on 1 March is two
// days in 2024 but one in 2023. The first row is 30 seconds before midnight plus 15 after it, 45
// in all.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, DateTimeElapsed,
    testing::Values(Elapsed{DateTime(2026, 12, 31, 23, 59, 30), DateTime(2027, 1, 1, 0, 0, 15), 45},
                    Elapsed{DateTime(2026, 12, 31, 22, 0, 0), DateTime(2027, 1, 1, 0, 0, 0), 7200},
                    Elapsed{DateTime(2024, 2, 28, 12, 0, 0), DateTime(2024, 3, 1, 12, 0, 0),
                            2 * 86400},
                    Elapsed{DateTime(2023, 2, 28, 12, 0, 0), DateTime(2023, 3, 1, 12, 0, 0), 86400},
                    Elapsed{DateTime(2026, 4, 30, 23, 55, 0), DateTime(2026, 5, 1, 0, 2, 0), 420},
                    Elapsed{DateTime(2024, 1, 1), DateTime(2025, 1, 1), 366LL * 86400},
                    Elapsed{DateTime(2025, 1, 1), DateTime(2026, 1, 1), 365LL * 86400},
                    Elapsed{DateTime(2026, 6, 1, 10, 0, 0), DateTime(2026, 6, 1, 10, 0, 0), 0}));

TEST(DateTime, AddingSecondsCarriesIntoDaysMonthsAndYears) {
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 28, 23, 59, 59).AddSeconds(1), DateTime(2023, 3, 1));
  // Going back one second from New Year must borrow through every field, down to 31 December
  // 23:59:59.
  EXPECT_EQ(DateTime(2027, 1, 1).AddSeconds(-1), DateTime(2026, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime(2026, 3, 1).AddSeconds(-86400), DateTime(2026, 2, 28));
}

TEST(DateTime, RefusesToLeaveYearsOneToNineThousandNineHundredNinetyNine) {
  constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
  constexpr auto kTiny = std::numeric_limits<std::int64_t>::min();
  EXPECT_THROW(DateTime::Max().AddSeconds(1), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  // Adding this to the current count would overflow a 64-bit integer, which is undefined for
  // signed types, so the range has to be checked before the sum is formed.
  EXPECT_THROW(DateTime(2026, 1, 1).AddSeconds(kHuge), std::out_of_range);
  // The smallest 64-bit value has no positive counterpart, so a check that negates it would
  // overflow too.
  EXPECT_THROW(DateTime(2026, 1, 1).AddSeconds(kTiny), std::out_of_range);
  EXPECT_THROW(DateTime::FromSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::FromSeconds(DateTime::Max().ToSeconds() + 1), std::out_of_range);
  // Taking off the whole range lands exactly on the first moment, which is still allowed.
  EXPECT_EQ(DateTime::Max().AddSeconds(-DateTime::Max().ToSeconds()), DateTime());
}

TEST(DateTime, OrdersByMoment) {
  // This one has the larger month, day and time but the earlier year, so a comparison that does
  // not start with the year gets the order wrong.
  const DateTime a(2026, 12, 31, 23, 59, 59);
  const DateTime b(2027, 1, 1);
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_EQ(a, DateTime(2026, 12, 31, 23, 59, 59));
  EXPECT_NE(a, b);
}

TEST(DateTime, KnowsTheLengthOfEachMonth) {
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
  // A month that does not exist has length 0 and does not throw.
  EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  // 2100 is divisible by 100 but not by 400, so it is a common year, unlike 2000.
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
}

}  // namespace
}  // namespace engine
