#pragma once
// The standard numeric formats the game puts on screen, written the way .NET writes them:
//   "N<p>"  digits grouped by thousands, p decimals ("N0" 25000 -> "25,000")
//   "F<p>"  p fixed decimals, no groups ("F2" 1234567.891 -> "1234567.89")
//   "D<p>"  integers only, at least p digits ("D2" -7 -> "-07")
// The letter may be lower case; without digits N and F show 2 decimals, D no padding.
// Precision runs 0..99. Any other format is a programming error: std::invalid_argument.
//
// Rounding is half away from zero, as a player expects "2.5" to show "3". A double is first
// written as its shortest round-trip decimal (0.125 -> "0.125", 2.675 -> "2.675") and that
// decimal is rounded, so "F2" gives "0.13" and "2.68" even though the binary value of 2.675
// lies just below it; this is what .NET Core 3 and later print.
//
// Where .NET would print "-0.00" for a small negative value, the game prints "0.00": a sign
// on a number shown as zero only puzzles the player.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class NumberFormat {
 public:
  // Separators are UTF-8 text (fr-FR groups with a narrow no-break space).
  constexpr NumberFormat(std::string_view decimal_separator, std::string_view group_separator)
      : decimal_(decimal_separator), group_(group_separator) {}

  std::string_view DecimalSeparator() const { return decimal_; }
  std::string_view GroupSeparator() const { return group_; }

  // "D" on a double or float throws std::invalid_argument, as it does in .NET. A float is
  // written from its own shortest decimal (0.45f "F1" -> "0.5"), not from the longer one of
  // the double it widens to (0.449999988...).
  std::string Format(double value, std::string_view format) const;
  std::string Format(float value, std::string_view format) const;
  std::string Format(std::int64_t value, std::string_view format) const;
  template <class T>
  requires std::integral<T> &&
      (!std::same_as<T, bool>)&&(std::is_signed_v<T> ||
                                 sizeof(T) < sizeof(std::int64_t)) std::string
      Format(T value, std::string_view format) const {
    return Format(static_cast<std::int64_t>(value), format);
  }

  // Reads back a number as Format writes it with N or F: optional surrounding spaces, an
  // optional "+" or "-", digits grouped by this culture's separator in threes (or not grouped
  // at all), optionally this culture's decimal separator and more digits. Where the group
  // separator is a kind of space, any of the no-break or plain spaces is taken for it.
  // Anything else, including groups of the wrong size ("12,34"), is std::nullopt.
  std::optional<double> Parse(std::string_view text) const;

 private:
  std::string_view decimal_;
  std::string_view group_;
};

// A run clock "mm:ss": whole minutes and whole seconds (fractions are dropped), two digits
// each at least; minutes past 99 keep counting ("100:00"). Negative or NaN shows "00:00".
std::string FormatClock(double seconds);

}  // namespace engine
