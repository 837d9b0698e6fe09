/*
 * Stores a moment as one count of seconds since 0001-01-01 and derives the calendar fields from it
 * on demand. Values enter through FromParts, which validates the fields before DaysFromOrigin
 * converts them, or through FromSeconds and AddSeconds, which check the count against kMaxSeconds.
 * The private constructor checks nothing, so these steps are what keep seconds_ within
 * 0..kMaxSeconds, and the field getters rely on that.
 */
#include "engine/platform/date_time.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace engine {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kOrigin{std::chrono::year{DateTime::kMinYear} / std::chrono::January / 1};

// Division truncates toward zero, which gives the right day only because seconds is not negative
// here: 86399 is still 0001-01-01, 86400 is 0001-01-02.
year_month_day CivilDate(std::int64_t seconds) {
  return year_month_day{kOrigin + days{seconds / 86400}};
}

// Needs a real date: chrono would carry 31 February 2026 over to 3 March instead of failing.
std::int64_t DaysFromOrigin(int year, int month, int day) {
  const sys_days date{std::chrono::year{year} / static_cast<unsigned>(month) /
                      static_cast<unsigned>(day)};
  return (date - kOrigin).count();
}

// Midnight of the last day plus 86399 seconds, that is 9999-12-31 23:59:59.
constexpr std::int64_t kMaxSeconds =
    (sys_days{std::chrono::year{DateTime::kMaxYear} / std::chrono::December / 31} - kOrigin)
            .count() *
        86400 +
    86399;

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto value = FromParts(year, month, day, hour, minute, second);
  if (!value) {
    throw std::invalid_argument("no such date and time");
  }
  seconds_ = value->seconds_;
}

bool DateTime::IsLeapYear(int year) { return std::chrono::year{year}.is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  // Returning 0 also makes IsValid refuse the month, since no day can be both at least 1 and at
  // most 0.
  if (month < 1 || month > 12) {
    return 0;
  }
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= kMinYear && year <= kMaxYear && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
  if (!IsValid(year, month, day, hour, minute, second)) {
    return std::nullopt;
  }
  const std::int64_t seconds =
      DaysFromOrigin(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  return DateTime(seconds, 0);
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
  if (seconds < 0 || seconds > kMaxSeconds) {
    throw std::out_of_range("date and time outside years 1..9999");
  }
  return DateTime(seconds, 0);
}

DateTime DateTime::Max() { return DateTime(kMaxSeconds, 0); }

int DateTime::Year() const { return static_cast<int>(CivilDate(seconds_).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CivilDate(seconds_).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CivilDate(seconds_).day()));
}

// Compares the step with the room left rather than the sum with the limit; from 0001-01-01
// 00:00:00, where seconds_ is 0, a negative step of whatever size throws.
DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  // Both operands are bounded by the 0001..9999 range, so only a huge step can overflow.
  if ((seconds > 0 && seconds > kMaxSeconds - seconds_) || (seconds < 0 && seconds < -seconds_)) {
    throw std::out_of_range("date and time outside years 1..9999");
  }
  return DateTime(seconds_ + seconds, 0);
}

std::string DateTime::ToIsoText() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                Minute(), Second());
  return text;
}

void PrintTo(const DateTime& value, std::ostream* out) { *out << value.ToIsoText(); }

}  // namespace engine
