/*
 * Writes numbers as on-screen text and reads them back. A format string becomes a NumberPattern
 * and the value becomes a Decimal, a digit string with a point position and a sign; rounding and
 * printing then work on those digits alone, with no binary arithmetic to disturb them. N and F
 * share one writer for reals and integers, while D pads the integer digits itself. The separators
 * are views, so their text must outlive the NumberFormat. Parse goes the other way, gathering
 * digits into plain C form for from_chars.
 */
#include "engine/platform/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "engine/platform/text_spaces.h"

namespace engine {
namespace {

using text_spaces::kNarrowNoBreakSpace;
using text_spaces::kNoBreakSpace;
using text_spaces::SpaceLength;
using text_spaces::TrimSpaces;
constexpr int kMaxPrecision = 99;

struct NumberPattern {
  char kind;  // 'N', 'F' or 'D'
  int precision;
};

// Splits a format into its letter, folded to upper case, and its precision. The fail lambda always
// throws, so no path goes on with a half-filled pattern.
NumberPattern ParsePattern(std::string_view format) {
  const auto fail = [&] {
    throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
  };
  if (format.empty()) {
    fail();
  }
  NumberPattern desc{};
  switch (format[0]) {
    case 'N':
    case 'n':
      desc = {'N', 2};
      break;
    case 'F':
    case 'f':
      desc = {'F', 2};
      break;
    case 'D':
    case 'd':
      desc = {'D', 0};
      break;
    default:
      fail();
  }
  const std::string_view digits = format.substr(1);
  if (!digits.empty()) {
    int precision = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // The digits must be used up to the last character, so "N2x" fails as "N100" and "F-1" do.
    if (ec != std::errc{} || end != digits.data() + digits.size() || precision < 0 ||
        precision > kMaxPrecision) {
      fail();
    }
    desc.precision = precision;
  }
  return desc;
}

// A decimal number 0.d1 d2 d3 ... x 10^point, digits without leading zeros; no digits is zero.
struct Decimal {
  std::string digits;
  // The value 25000 is "25000" with point 5, and 0.05 is "5" with point -1.
  int point = 0;
  bool negative = false;
};

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
  Decimal number;
  number.negative = negative;
  // Zero keeps an empty digit string, which the sign test in WriteFixed relies on.
  if (magnitude != 0) {
    // The largest 64-bit value has 20 digits, so to_chars cannot run out of room.
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, magnitude);
    number.digits.assign(text, result.ptr);
    number.point = static_cast<int>(number.digits.size());
  }
  return number;
}

// The shortest decimal that reads back as the same value.
template <class Real>
Decimal FromReal(Real value) {
  Decimal number;
  number.negative = std::signbit(value);
  if (value == 0.0) {
    return number;
  }
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, std::abs(value), std::chars_format::scientific);
  const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
  const std::size_t e = written.find('e');
  for (char c : written.substr(0, e)) {
    if (c != '.') {
      number.digits += c;
    }
  }
  std::string_view exponent_text = written.substr(e + 1);
  const bool negative_exponent = exponent_text.front() == '-';
  exponent_text.remove_prefix(1);  // to_chars always writes the exponent's sign
  int exponent = 0;
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
  // Scientific form has one digit before its point, while Decimal puts the point before the first
  // digit, hence the +1: 0.125 is written 1.25e-01, giving digits "125" and point 0.
  number.point = (negative_exponent ? -exponent : exponent) + 1;
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
  }
  return number;
}

// Keeps `decimals` digits after the point, rounding the magnitude half up (away from zero).
void RoundTo(Decimal& number, int decimals) {
  // The number of leading digits that survive. For 2.675 at 2 decimals it is 1 + 2 = 3, so the
  // fourth digit, 5, decides and "267" becomes "268".
  const long keep = static_cast<long>(number.point) + decimals;
  if (keep >= static_cast<long>(number.digits.size())) {
    return;
  }
  // The first digit lies beyond the rounding place, so the value is zero: 0.004 at 1 decimal has
  // keep -1. With keep 0 the first digit still decides, and 0.05 becomes 0.1.
  if (keep < 0) {
    number.digits.clear();
    return;
  }
  const bool round_up = number.digits[static_cast<std::size_t>(keep)] >= '5';
  number.digits.resize(static_cast<std::size_t>(keep));
  if (round_up) {
    std::size_t i = number.digits.size();
    // Carries through trailing nines. If all are nines, a new leading 1 moves the point: 9.99 at 1
    // decimal goes from "99" to "100" with point 2, which is 10.
    while (i > 0 && number.digits[i - 1] == '9') {
      number.digits[--i] = '0';
    }
    if (i == 0) {
      number.digits.insert(number.digits.begin(), '1');
      ++number.point;
    } else {
      ++number.digits[i - 1];
    }
  }
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
  }
}

std::string Group(const std::string& integer, std::string_view separator) {
  std::string grouped;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A separator goes in where a multiple of three digits remains: in "25000" that is before
    // index 2, giving "25,000".
    if (i > 0 && (n - i) % 3 == 0) {
      grouped += separator;
    }
    grouped += integer[i];
  }
  return grouped;
}

// Takes the number by value because rounding changes it.
std::string WriteFixed(Decimal number, const NumberPattern& desc, std::string_view decimal,
                       std::string_view group) {
  RoundTo(number, desc.precision);
  // Positions outside the stored digits read as 0. This fills both ends: "1" with point 4 prints
  // 1000, and "5" with point -1 prints 0.05.
  const auto digit_at = [&](long index) {
    return index >= 0 && index < static_cast<long>(number.digits.size())
               ? number.digits[static_cast<std::size_t>(index)]
               : '0';
  };
  std::string integer;
  for (long i = 0; i < number.point; ++i) {
    integer += digit_at(i);
  }
  if (integer.empty()) {
    integer.push_back('0');
  }
  std::string text;
  // Tested after rounding, so a negative value that rounds to zero has no digits left and loses
  // its sign.
  if (number.negative && !number.digits.empty()) {
    text.push_back('-');
  }
  text += desc.kind == 'N' ? Group(integer, group) : integer;
  if (desc.precision > 0) {
    text += decimal;
    for (int i = 0; i < desc.precision; ++i) {
      text += digit_at(number.point + i);
    }
  }
  return text;
}

bool IsSpaceLike(std::string_view text) {
  return text == " " || text == kNoBreakSpace || text == kNarrowNoBreakSpace;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Real>
std::string FormatReal(Real value, std::string_view format, std::string_view decimal,
                       std::string_view group) {
  // The format is checked before the value, so a bad one throws even for NaN or infinity. Those
  // two must be handled before FromReal, which expects an exponent in the text.
  const NumberPattern desc = ParsePattern(format);
  if (desc.kind == 'D') {
    throw std::invalid_argument("format \"D\" takes whole numbers only");
  }
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-\u221E" : "\u221E";
  }
  return WriteFixed(FromReal(value), desc, decimal, group);
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view format) const {
  return FormatReal(value, format, decimal_, group_);
}

std::string NumberFormat::Format(float value, std::string_view format) const {
  return FormatReal(value, format, decimal_, group_);
}

std::string NumberFormat::Format(std::int64_t value, std::string_view format) const {
  const NumberPattern desc = ParsePattern(format);
  // Unsigned negation keeps the most negative value exact.
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const Decimal number = FromMagnitude(magnitude, value < 0);
  if (desc.kind != 'D') {
    return WriteFixed(number, desc, decimal_, group_);
  }
  std::string digits = number.digits.empty() ? "0" : number.digits;
  // The precision counts digits without the sign, so -7 with "D2" becomes "07" and then "-07".
  if (static_cast<int>(digits.size()) < desc.precision) {
    digits.insert(0, static_cast<std::size_t>(desc.precision) - digits.size(), '0');
  }
  return value < 0 ? "-" + digits : digits;
}

// Takes sign, integer digits, then fraction, removing each from the front of the text; whatever is
// left over makes the result empty. "1,234.5" with comma groups gives integer "1234" and fraction
// "5".
std::optional<double> NumberFormat::Parse(std::string_view text) const {
  text = TrimSpaces(text);
  bool negative = false;
  if (text.starts_with('-') || text.starts_with('+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const bool space_groups = IsSpaceLike(group_);
  const auto group_length = [&](std::string_view rest) -> std::size_t {
    if (!group_.empty() && rest.starts_with(group_)) {
      return group_.size();
    }
    // With a space-like group separator, another kind of space also counts, but a tab does not.
    return space_groups ? SpaceLength(rest, false) : 0;
  };

  std::string integer;
  bool grouped = false;
  std::size_t run = 0;  // digits since the last group separator
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      integer += text.front();
      ++run;
      text.remove_prefix(1);
      continue;
    }
    if (text.starts_with(decimal_)) {
      break;
    }
    const std::size_t separator = group_length(text);
    // The first group may have 1 to 3 digits and later ones exactly 3. A separator that breaks
    // this stops the loop, and the unread text then fails the parse, as in "1234,567".
    if (separator == 0 || run == 0 || (grouped ? run != 3 : run > 3)) {
      break;
    }
    grouped = true;
    run = 0;
    text.remove_prefix(separator);
  }
  // The last group has no separator after it, so it is checked here: "12,34" ends with run 2.
  if (grouped && run != 3) {
    return std::nullopt;
  }

  std::string fraction;
  if (!decimal_.empty() && text.starts_with(decimal_)) {
    text.remove_prefix(decimal_.size());
    while (!text.empty() && IsDigit(text.front())) {
      fraction += text.front();
      text.remove_prefix(1);
    }
  }
  // One side of the decimal separator may be empty, so ".5" and "5." are read, but a lone sign or
  // separator is not.
  if (!text.empty() || (integer.empty() && fraction.empty())) {
    return std::nullopt;
  }

  // from_chars reads the C form whatever the process locale is.
  std::string plain = negative ? "-" : "";
  plain += integer.empty() ? "0" : integer;
  plain += '.';
  plain += fraction.empty() ? "0" : fraction;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // A value outside the range of double also ends here as nullopt.
  if (ec != std::errc{} || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return value;
}

std::string FormatClock(double seconds) {
  // Written as a negated test so that NaN, which fails every comparison, also shows zero.
  if (!(seconds > 0.0)) {
    return "00:00";
  }
  // Far beyond any run; keeps the conversion to an integer defined.
  constexpr double kLongest = 9.0e15;
  // Flooring drops the fraction: 65.9 becomes 65 and shows "01:05". Infinity is capped by fmin
  // first.
  const auto total = static_cast<long long>(std::floor(std::fmin(seconds, kLongest)));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
  return text;
}

}  // namespace engine
