/*
 * Checks number formatting, number parsing and clock text against tables of expected results. Each
 * table row becomes a test of its own: the parameterized suite looks the culture up by name, makes
 * one conversion and compares the outcome. Plain tests cover what tables express badly, namely
 * refused formats, values that are not finite, and a round trip from number to text and back
 * through the cultures in Culture::All.
 */
#include "engine/platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/platform/culture.h"

namespace engine {
namespace {

// Turns a missing culture into an exception that carries its name, so a mistyped row fails with a
// readable message and never dereferences null.
const Culture& Named(const char* name) {
  const Culture* culture = Culture::Find(name);
  if (culture == nullptr) {
    throw std::runtime_error(std::string("no culture ") + name);
  }
  return *culture;
}

struct FormatCase {
  const char* culture;
  // The alternative held here is part of the case. D formats take integers only, and a float
  // rounds from its own shortest decimal: 0.45f gives "0.5" with F1, while the same value widened
  // to double is about 0.44999999 and would give "0.4".
  std::variant<double, float, std::int64_t> value;
  const char* format;
  const char* expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the row in a
// failure. Without it the struct would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.culture << " ";
  std::visit([&](auto value) { *out << value; }, c.value);
  *out << " " << c.format << " -> " << c.expected;
}

class NumberFormatting : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatting, WritesWhatDotNetWrites) {
  const FormatCase& c = GetParam();
  const Culture& culture = Named(c.culture);
  // The generic lambda passes the value in the type it is stored in, so the overload for that type
  // is the one under test. Converting to double first would lose the low digits of large integers.
  const std::string text =
      std::visit([&](auto value) { return culture.Format(value, c.format); }, c.value);
  EXPECT_EQ(text, c.expected);
}

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// The magnitude of the smallest value does not fit in an int64, so a formatter that simply negates
// a negative number overflows on it. The largest value has 19 digits, more than a double can hold
// exactly.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// N puts a separator between groups of three digits and F does not. With no digit count both write
// two decimals, so 1234.5 becomes "1,234.50" with N and "1234.50" with F. The letter may be lower
// case. 1e20 lies beyond the int64 range, so a double cannot be formatted by way of an integer
// cast.
INSTANTIATE_TEST_SUITE_P(
    EnUs, NumberFormatting,
    testing::Values(
        FormatCase{"en-US", std::int64_t{25000}, "N0", "25,000"},
        FormatCase{"en-US", 25000.0, "N0", "25,000"},
        FormatCase{"en-US", 1234567.891, "F2", "1234567.89"},
        FormatCase{"en-US", 1234567.891, "N2", "1,234,567.89"},
        FormatCase{"en-US", 999.0, "N0", "999"}, FormatCase{"en-US", 1000.0, "N0", "1,000"},
        FormatCase{"en-US", -1234567.0, "N0", "-1,234,567"},
        FormatCase{"en-US", -1234.5, "N1", "-1,234.5"},
        FormatCase{"en-US", 1234.5, "N", "1,234.50"}, FormatCase{"en-US", 1234.5, "F", "1234.50"},
        FormatCase{"en-US", 1234.5, "n0", "1,235"}, FormatCase{"en-US", 12.3, "F3", "12.300"},
        FormatCase{"en-US", 0.0, "N0", "0"}, FormatCase{"en-US", 0.0, "F2", "0.00"},
        FormatCase{"en-US", std::int64_t{0}, "N0", "0"},
        FormatCase{"en-US", std::int64_t{25000}, "N2", "25,000.00"},
        FormatCase{"en-US", std::int64_t{-3}, "F1", "-3.0"},
        FormatCase{"en-US", kInt64Max, "N0", "9,223,372,036,854,775,807"},
        FormatCase{"en-US", kInt64Min, "N0", "-9,223,372,036,854,775,808"},
        FormatCase{"en-US", 1e20, "N0", "100,000,000,000,000,000,000"},
        FormatCase{"en-US", 123456789012.0, "F0", "123456789012"}));

// Halves go away from zero, judged on the shortest decimal of the value.
INSTANTIATE_TEST_SUITE_P(
    Rounding, NumberFormatting,
    testing::Values(
        FormatCase{"en-US", 2.5, "F0", "3"}, FormatCase{"en-US", -2.5, "F0", "-3"},
        FormatCase{"en-US", 0.5, "F0", "1"}, FormatCase{"en-US", 1.5, "F0", "2"},
        FormatCase{"en-US", 2.4999, "F0", "2"}, FormatCase{"en-US", 0.125, "F2", "0.13"},
        FormatCase{"en-US", 2.675, "F2", "2.68"}, FormatCase{"en-US", 1.005, "F2", "1.01"},
        FormatCase{"en-US", 1.45, "F1", "1.5"}, FormatCase{"en-US", 0.005, "F2", "0.01"},
        FormatCase{"en-US", 0.0049, "F2", "0.00"}, FormatCase{"en-US", 1e-7, "F2", "0.00"},
        FormatCase{"en-US", 9.96, "F1", "10.0"}, FormatCase{"en-US", 999.5, "N0", "1,000"},
        FormatCase{"en-US", 99999.5, "N0", "100,000"},
        FormatCase{"en-US", -999.96, "N1", "-1,000.0"},
        // a sign on a number shown as zero is dropped
        FormatCase{"en-US", -0.004, "F2", "0.00"}, FormatCase{"en-US", -0.0, "F1", "0.0"},
        FormatCase{"en-US", -0.4, "F0", "0"},
        // floats round from their own shortest decimal
        FormatCase{"en-US", 0.45f, "F1", "0.5"}, FormatCase{"en-US", 2.5f, "F0", "3"},
        FormatCase{"en-US", 0.1f, "F2", "0.10"},
        FormatCase{"en-US", 16777216.0f, "N0", "16,777,216"}));

// D pads with leading zeros up to the digit count, and the sign is not counted: -7 with D2 gives
// "-07". A longer number is never cut, so 123 stays "123", and no group separators appear even
// where the culture has them, as 12345 in de-DE shows.
INSTANTIATE_TEST_SUITE_P(TwoDigitIntegers, NumberFormatting,
                         testing::Values(FormatCase{"en-US", std::int64_t{7}, "D2", "07"},
                                         FormatCase{"en-US", std::int64_t{-7}, "D2", "-07"},
                                         FormatCase{"en-US", std::int64_t{0}, "D2", "00"},
                                         FormatCase{"en-US", std::int64_t{123}, "D2", "123"},
                                         FormatCase{"en-US", std::int64_t{42}, "D5", "00042"},
                                         FormatCase{"en-US", std::int64_t{5}, "D", "5"},
                                         FormatCase{"en-US", std::int64_t{-5}, "d", "-5"},
                                         FormatCase{"de-DE", std::int64_t{12345}, "D2", "12345"},
                                         FormatCase{"en-US", kInt64Min, "D",
                                                    "-9223372036854775808"}));

// The culture supplies both separators, and F uses only the decimal one: in de-DE 1234567.891 is
// "1.234.567,89" with N2 but "1234567,89" with F2. French groups are split by the narrow no-break
// space U+202F and Russian ones by U+00A0. These look like a plain space in an editor, hence the
// escapes.
INSTANTIATE_TEST_SUITE_P(
    OtherCultures, NumberFormatting,
    testing::Values(FormatCase{"de-DE", std::int64_t{25000}, "N0", "25.000"},
                    FormatCase{"de-DE", 1234567.891, "N2", "1.234.567,89"},
                    FormatCase{"de-DE", 1234567.891, "F2", "1234567,89"},
                    FormatCase{"de-DE", -2.5, "F0", "-3"}, FormatCase{"de-DE", 0.125, "F2", "0,13"},
                    FormatCase{"de-DE", -1234.5, "N1", "-1.234,5"},
                    FormatCase{"de-DE", 0.0, "N2", "0,00"},
                    FormatCase{"en-GB", 1234567.891, "N2", "1,234,567.89"},
                    FormatCase{"ja-JP", std::int64_t{25000}, "N0", "25,000"},
                    FormatCase{"fr-FR", std::int64_t{25000}, "N0", "25\u202F000"},
                    FormatCase{"fr-FR", 1234.5, "N2", "1\u202F234,50"},
                    FormatCase{"fr-FR", 1234.5, "F1", "1234,5"},
                    FormatCase{"ru-RU", 1234567.891, "N2", "1\u00A0234\u00A0567,89"},
                    FormatCase{"it-IT", 1234.5, "N1", "1.234,5"},
                    FormatCase{"ru-RU", -25000.0, "N0", "-25\u00A0000"},
                    FormatCase{"pt-BR", 2.5, "F1", "2,5"}));

TEST(NumberFormatting, RefusesFormatsItDoesNotKnow) {
  const Culture& us = Named("en-US");
  // Besides unknown letters, the list holds an empty format, a negative count, a count that is too
  // large, trailing text and an inner space. The whole string has to match, not just its first
  // letter.
  for (const char* format : {"", "X", "G", "C2", "N-1", "N100", "F2x", "E3", "N 2"}) {
    EXPECT_THROW(us.Format(1.0, format), std::invalid_argument) << format;
    EXPECT_THROW(us.Format(1, format), std::invalid_argument) << format;
  }
  // D is refused by type and not by value: 7.0 is a whole number and still throws.
  EXPECT_THROW(us.Format(7.0, "D2"), std::invalid_argument);
  EXPECT_THROW(us.Format(7.0f, "D2"), std::invalid_argument);
}

// The digit count has no effect on these: infinity with F2 is the bare symbol, with no decimals,
// and only the minus sign is added for the negative one.
TEST(NumberFormatting, NamesValuesThatAreNoNumber) {
  const Culture& us = Named("en-US");
  EXPECT_EQ(us.Format(std::nan(""), "N0"), "NaN");
  EXPECT_EQ(us.Format(std::numeric_limits<double>::infinity(), "F2"), "\u221E");
  EXPECT_EQ(us.Format(-std::numeric_limits<double>::infinity(), "F2"), "-\u221E");
}

struct ParseCase {
  const char* culture;
  const char* text;
  // An empty optional means the text must be refused. That keeps a failed parse apart from a text
  // that really reads as 0.
  std::optional<double> expected;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << c.culture << " \"" << c.text << "\"";
}

class NumberParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberParsing, ReadsOnlyWhatTheCultureWrites) {
  const ParseCase& c = GetParam();
  // Compares the optionals exactly, with no tolerance, so the parser has to return the very double
  // that the literal in the table stands for.
  EXPECT_EQ(Named(c.culture).ParseNumber(c.text), c.expected);
}

// Group separators may be left out altogether, and digits may be missing on one side of the
// decimal point: ".5" and "5." both read. Blanks around the number and a leading plus are accepted
// too. French text may use U+202F, U+00A0 or a plain space between groups, since all three rows
// give 25000.
INSTANTIATE_TEST_SUITE_P(
    Readable, NumberParsing,
    testing::Values(
        ParseCase{"en-US", "25,000", 25000.0}, ParseCase{"en-US", "1,234,567.89", 1234567.89},
        ParseCase{"en-US", "1234567.89", 1234567.89}, ParseCase{"en-US", "-1,234.5", -1234.5},
        ParseCase{"en-US", "+7", 7.0}, ParseCase{"en-US", "  42\t", 42.0},
        ParseCase{"en-US", "0", 0.0}, ParseCase{"en-US", ".5", 0.5}, ParseCase{"en-US", "5.", 5.0},
        ParseCase{"en-US", "999", 999.0},
        ParseCase{"en-US", "9,223,372,036,854,775,807", 9223372036854775807.0},
        ParseCase{"de-DE", "25.000", 25000.0}, ParseCase{"de-DE", "1.234.567,89", 1234567.89},
        ParseCase{"de-DE", "-2,5", -2.5}, ParseCase{"fr-FR", "25\u202F000", 25000.0},
        ParseCase{"fr-FR", "25\u00A0000", 25000.0}, ParseCase{"fr-FR", "25 000", 25000.0},
        ParseCase{"fr-FR", "1\u202F234,5", 1234.5},
        ParseCase{"ru-RU", "1\u00A0234\u00A0567,89", 1234567.89}));

// Once a group separator appears, the first group must have one to three digits and each later one
// exactly three. "12,34", "1,2345" and "1234,567" each break that. In de-DE the dot separates
// groups, so "2.5" is a group that is too short and must not turn into 2.5 or 25. Exponents, hex,
// "nan" and "inf" are refused although the C library's strtod would take them.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, NumberParsing,
    testing::Values(
        ParseCase{"en-US", "", std::nullopt}, ParseCase{"en-US", "   ", std::nullopt},
        ParseCase{"en-US", "-", std::nullopt}, ParseCase{"en-US", ".", std::nullopt},
        ParseCase{"en-US", "abc", std::nullopt}, ParseCase{"en-US", "12a", std::nullopt},
        ParseCase{"en-US", "--1", std::nullopt}, ParseCase{"en-US", "12,34", std::nullopt},
        ParseCase{"en-US", "1,2345", std::nullopt}, ParseCase{"en-US", "1234,567", std::nullopt},
        ParseCase{"en-US", ",123", std::nullopt}, ParseCase{"en-US", "123,", std::nullopt},
        ParseCase{"en-US", "1,234,56", std::nullopt}, ParseCase{"en-US", "1.2.3", std::nullopt},
        ParseCase{"en-US", "1 234", std::nullopt}, ParseCase{"en-US", "1e5", std::nullopt},
        ParseCase{"en-US", "0x10", std::nullopt}, ParseCase{"en-US", "nan", std::nullopt},
        ParseCase{"en-US", "inf", std::nullopt}, ParseCase{"en-US", "1,234,5", std::nullopt},
        ParseCase{"de-DE", "1,234.5", std::nullopt},  // en-US text
        ParseCase{"de-DE", "2.5", std::nullopt}, ParseCase{"de-DE", "1.234.5", std::nullopt},
        ParseCase{"fr-FR", "1.234,5", std::nullopt}));

TEST(NumberParsing, ReadsBackWhatEveryCultureWrites) {
  for (const Culture& culture : Culture::All()) {
    for (double value : {0.0, 7.0, -2.5, 999.99, 25000.0, 1234567.891, -98765432.1}) {
      for (const char* format : {"N2", "F2", "N0", "F0"}) {
        const std::string text = culture.Format(value, format);
        const auto back = culture.ParseNumber(text);
        ASSERT_TRUE(back.has_value()) << culture.Name() << " " << text;
        // The digit after the letter is the number of decimals, so "N2" gives 2 and an error of at
        // most 0.005, while "F0" gives 0 and at most 0.5. The case -2.5 with F0 reads back as -3
        // and lies right on that limit, which is why a little slack is added below.
        const int decimals = format[1] - '0';
        // The text holds the value rounded to its decimals, so that is what comes back.
        EXPECT_NEAR(*back, value, 0.5 * std::pow(10.0, -decimals) + 1e-9)
            << culture.Name() << " " << text;
        // Rounding must settle after one pass: 999.99 with N0 is written "1,000", reads back as
        // 1000 and is written "1,000" again.
        EXPECT_EQ(culture.Format(*back, format), text) << culture.Name();
      }
    }
  }
}

struct ClockCase {
  double seconds;
  const char* expected;
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.seconds << " s -> " << c.expected; }

class RunClock : public testing::TestWithParam<ClockCase> {};

TEST_P(RunClock, ShowsWholeMinutesAndSeconds) {
  EXPECT_EQ(FormatClock(GetParam().seconds), GetParam().expected);
}

// Seconds are cut off, not rounded, so 59.9 stays "00:59". Minutes keep counting past an hour:
// 6000 seconds are 100 minutes, shown as "100:00" with a third digit. Negative values and NaN show
// "00:00".
INSTANTIATE_TEST_SUITE_P(Cases, RunClock,
                         testing::Values(ClockCase{0.0, "00:00"}, ClockCase{0.99, "00:00"},
                                         ClockCase{59.9, "00:59"}, ClockCase{60.0, "01:00"},
                                         ClockCase{125.5, "02:05"}, ClockCase{3599.5, "59:59"},
                                         ClockCase{5999.0, "99:59"}, ClockCase{6000.0, "100:00"},
                                         ClockCase{-3.0, "00:00"}, ClockCase{-0.5, "00:00"},
                                         ClockCase{std::nan(""), "00:00"}));

}  // namespace
}  // namespace engine
