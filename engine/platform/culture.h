#pragma once
// The player's culture: how numbers and the date-and-time text look on this device.
//
// The profile stores wall-clock moments as the current culture's general date-and-time text
// and reads them back with the same culture, so the text must round-trip exactly, and text the
// culture could not have written (another culture's order of day and month, 31 February) must
// be refused rather than read as some other date.
//
// Each culture's general form is its short date followed by its long time, as .NET's "G"
// writes it; separators and patterns follow the CLDR data .NET reads on Linux, except that
// en-US puts a plain space before AM/PM (readers also take the no-break spaces newer data
// writes there).
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"
#include "engine/platform/number_format.h"

namespace engine {

class Culture {
 public:
  // en-US, the culture of a device whose settings name none we know.
  static const Culture& Default();
  // Every culture the game can follow, Default() first.
  static std::span<const Culture> All();
  // By name, ignoring case and taking "_" for "-" ("de-DE", "de_de"); nullptr when unknown.
  static const Culture* Find(std::string_view name);

  // The process-wide culture used for what the player sees and for stored dates; Default()
  // until changed. Safe to read from any thread.
  static const Culture& Current();
  // False, leaving the current culture as it was, for an unknown name.
  static bool SetCurrent(std::string_view name);

  // The culture named by a POSIX locale such as "de_DE.UTF-8" or "fr_FR@euro"; "C", "POSIX",
  // an empty or unknown name give Default().
  static const Culture& FromLocaleName(std::string_view locale);
  // The culture of LC_ALL, else LC_TIME, else LANG (the first one set and not empty).
  static const Culture& FromEnvironment();

  std::string_view Name() const { return name_; }
  // The general date-and-time pattern in .NET notation, e.g. "M/d/yyyy h:mm:ss tt".
  std::string_view DateTimePattern() const { return pattern_; }
  const NumberFormat& Numbers() const { return numbers_; }
  std::string_view DecimalSeparator() const { return numbers_.DecimalSeparator(); }
  std::string_view GroupSeparator() const { return numbers_.GroupSeparator(); }

  std::string FormatDateTime(const DateTime& value) const;
  // Reads what FormatDateTime writes. Like .NET it takes one or two digits for day, month,
  // hour, minute and second, AM/PM in any case, and extra spaces around and between the date
  // and the time; the year must have four digits. Anything else is std::nullopt.
  std::optional<DateTime> ParseDateTime(std::string_view text) const;

  // See NumberFormat for the formats ("N0", "F2", "D2", ...).
  std::string Format(double value, std::string_view format) const {
    return numbers_.Format(value, format);
  }
  std::string Format(float value, std::string_view format) const {
    return numbers_.Format(value, format);
  }
  template <class T>
  requires std::integral<T> std::string Format(T value, std::string_view format)
  const { return numbers_.Format(value, format); }
  std::optional<double> ParseNumber(std::string_view text) const { return numbers_.Parse(text); }

 private:
  constexpr Culture(std::string_view name, std::string_view pattern, NumberFormat numbers,
                    std::string_view am = {}, std::string_view pm = {})
      : name_(name), pattern_(pattern), numbers_(numbers), am_(am), pm_(pm) {}

  std::string_view name_;
  std::string_view pattern_;
  NumberFormat numbers_;
  std::string_view am_;
  std::string_view pm_;
};

}  // namespace engine
