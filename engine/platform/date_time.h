#pragma once
// A local civil date and time to the whole second, with no time zone attached.
//
// The profile keeps wall-clock moments (fuel refill start, last daily bonus) and the game
// measures waits as "now minus then". Counting civil seconds from a fixed origin makes that
// difference exact across month ends, year ends and leap days; a daylight-saving change shifts
// it by the hour the wall clock jumped, which is what the player sees on the device too.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

class DateTime {
 public:
  static constexpr int kMinYear = 1;
  static constexpr int kMaxYear = 9999;

  // 0001-01-01 00:00:00, the earliest moment a DateTime can hold.
  constexpr DateTime() = default;

  // Throws std::invalid_argument for a date or time that does not exist (31 February,
  // hour 24, year 0); use FromParts for values that come from outside the program.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);

  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  // Seconds since 0001-01-01 00:00:00. FromSeconds throws std::out_of_range outside
  // years 1..9999.
  std::int64_t ToSeconds() const { return seconds_; }
  static DateTime FromSeconds(std::int64_t seconds);
  static DateTime Max();

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(seconds_ % kSecondsPerDay / 3600); }
  int Minute() const { return static_cast<int>(seconds_ % 3600 / 60); }
  int Second() const { return static_cast<int>(seconds_ % 60); }

  // Throws std::out_of_range when the result leaves years 1..9999.
  DateTime AddSeconds(std::int64_t seconds) const;

  // "2026-12-23 16:05:09", the same for every culture; for logs and test messages, never
  // for what the player reads.
  std::string ToIsoText() const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
  // Elapsed civil seconds from b to a (negative when a is earlier).
  friend std::int64_t operator-(const DateTime& a, const DateTime& b) {
    return a.seconds_ - b.seconds_;
  }

 private:
  static constexpr std::int64_t kSecondsPerDay = 86400;
  explicit DateTime(std::int64_t seconds, int) : seconds_(seconds) {}

  std::int64_t seconds_ = 0;
};

// GoogleTest and logs print the ISO text instead of raw bytes.
void PrintTo(const DateTime& value, std::ostream* out);

}  // namespace engine
