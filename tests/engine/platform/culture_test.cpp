/*
 * Checks how cultures are found and chosen, and how they write and read dates. A culture can be
 * looked up by name, derived from a POSIX locale name, or picked from the environment variables,
 * and the last two fall back to en-US where the first gives null. The date tables then run each
 * culture's text through FormatDateTime and ParseDateTime, first as round trips and then with
 * hand-written input that must be accepted or refused. The current culture and the environment
 * belong to the whole process, so the fixtures that change them restore them after each test.
 */
#include "engine/platform/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Throws on an unknown name instead of dereferencing null, so a misspelt culture in a table fails
// that one test with a message and the rest still run.
const Culture& Named(const char* name) {
  const Culture* culture = Culture::Find(name);
  if (culture == nullptr) {
    throw std::runtime_error(std::string("no culture ") + name);
  }
  return *culture;
}

TEST(CultureTable, FindsEveryCultureByNameInAnySpelling) {
  std::set<std::string_view> names;
  for (const Culture& culture : Culture::All()) {
    // The insert reports false when the name is already in the set, which is how a duplicate table
    // entry shows up.
    EXPECT_TRUE(names.insert(culture.Name()).second) << culture.Name() << " twice";
    // Compares addresses: Find must hand out the table's own entry, not an equal copy, and must
    // not stop at some other entry first.
    EXPECT_EQ(Culture::Find(culture.Name()), &culture);
    // With equal separators, a number such as 1.234 could be read in two ways.
    EXPECT_NE(culture.DecimalSeparator(), culture.GroupSeparator()) << culture.Name();
  }
  for (const char* name : {"en-US", "en-GB", "de-DE", "fr-FR", "ru-RU", "ja-JP"}) {
    EXPECT_NE(Culture::Find(name), nullptr) << name;
  }
  // Letter case is ignored and an underscore counts as a hyphen, but the region is required: a
  // bare "de" finds nothing.
  EXPECT_EQ(Culture::Find("DE-de"), Culture::Find("de-DE"));
  EXPECT_EQ(Culture::Find("de_DE"), Culture::Find("de-DE"));
  EXPECT_EQ(Culture::Find("de"), nullptr);
  EXPECT_EQ(Culture::Find("xx-YY"), nullptr);
  EXPECT_EQ(Culture::Find(""), nullptr);
  EXPECT_EQ(Culture::Default().Name(), "en-US");
}

class CurrentCulture : public testing::Test {
 protected:
  // Runs after a failed test too, so a culture left at de-DE cannot upset the next test, which
  // expects to start from en-US.
  void TearDown() override { Culture::SetCurrent("en-US"); }
};

TEST_F(CurrentCulture, StartsAsEnUsAndChangesOnlyToAKnownCulture) {
  EXPECT_EQ(Culture::Current().Name(), "en-US");
  EXPECT_TRUE(Culture::SetCurrent("de-DE"));
  EXPECT_EQ(Culture::Current().Name(), "de-DE");
  // N0 writes a whole number with group separators, and the German one is a dot, so 25000 becomes
  // 25.000.
  EXPECT_EQ(Culture::Current().Format(25000, "N0"), "25.000");
  EXPECT_FALSE(Culture::SetCurrent("tlh-KL"));
  EXPECT_FALSE(Culture::SetCurrent(""));
  // The two refused calls above must leave the earlier choice in place, not reset it to the
  // default.
  EXPECT_EQ(Culture::Current().Name(), "de-DE");
}

class LocaleNames : public testing::TestWithParam<std::pair<const char*, const char*>> {};

// The encoding after the dot and the modifier after the @ are dropped before the lookup:
// de_DE.UTF-8 is looked up as de_DE. A name that matches no culture gives en-US, so the caller
// always gets a usable culture.
TEST_P(LocaleNames, PickTheCultureTheyName) {
  EXPECT_EQ(Culture::FromLocaleName(GetParam().first).Name(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Posix, LocaleNames,
    testing::Values(std::pair{"de_DE.UTF-8", "de-DE"}, std::pair{"fr_FR@euro", "fr-FR"},
                    std::pair{"en_GB.ISO-8859-1", "en-GB"}, std::pair{"ja_JP.eucJP", "ja-JP"},
                    std::pair{"ru_RU", "ru-RU"}, std::pair{"C", "en-US"},
                    std::pair{"POSIX", "en-US"}, std::pair{"C.UTF-8", "en-US"},
                    std::pair{"", "en-US"}, std::pair{"xx_YY.UTF-8", "en-US"},
                    // a region we have no table for is not guessed from its language
                    std::pair{"de_AT.UTF-8", "en-US"}));

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment : public testing::Test {
 protected:
  // Starts each test with all the listed variables unset, so the settings of the machine running
  // the tests cannot change the outcome.
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The text is copied before unsetenv, since the pointer from getenv need not stay valid
      // after that. An empty optional means the variable was not set, which is kept apart from set
      // but empty.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  // Relies on saved_ being in the same order as kNames: entry i belongs to name i. A variable that
  // was absent is removed again, so values set by the test do not outlive it.
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  // Any further variable that FromEnvironment comes to read must be added here, or its outside
  // value would leak into these tests.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_TIME", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

// The three variables name three different cultures, so the result shows which one was used.
TEST_F(LocaleEnvironment, LcAllWinsOverLcTimeAndLang) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  setenv("LC_TIME", "ru_RU.UTF-8", 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Culture::FromEnvironment().Name(), "de-DE");
}

TEST_F(LocaleEnvironment, LcTimeWinsOverLang) {
  setenv("LC_TIME", "ru_RU.UTF-8", 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Culture::FromEnvironment().Name(), "ru-RU");
}

// LC_ALL has the highest rank, but set to an empty string it must not stop the search. LANG then
// decides.
TEST_F(LocaleEnvironment, EmptyVariablesCountAsUnset) {
  setenv("LC_ALL", "", 1);
  setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(Culture::FromEnvironment().Name(), "ja-JP");
}

TEST_F(LocaleEnvironment, NothingSetOrCGivesEnUs) {
  EXPECT_EQ(Culture::FromEnvironment().Name(), "en-US");
  setenv("LANG", "C", 1);
  EXPECT_EQ(Culture::FromEnvironment().Name(), "en-US");
}

struct DateCase {
  const char* culture;
  DateTime moment;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DateCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DateCase& c, std::ostream* out) { *out << c.culture << " " << c.text; }

class GeneralDateTime : public testing::TestWithParam<DateCase> {};

TEST_P(GeneralDateTime, WritesTheCulturesFormAndReadsItBack) {
  const DateCase& c = GetParam();
  const Culture& culture = Named(c.culture);
  EXPECT_EQ(culture.FormatDateTime(c.moment), c.text);
  // ParseDateTime returns an optional. An empty one compares unequal to the moment, so unreadable
  // text fails the check without being dereferenced.
  EXPECT_EQ(culture.ParseDateTime(c.text), c.moment);
}

// Covers the edges of the 12-hour clock: hour 0 is written as 12 AM, hour 12 as 12 PM and hour 13
// as 1 PM. Month, day and hour have no leading zero, while minute and second always have two
// digits.
INSTANTIATE_TEST_SUITE_P(
    EnUs, GeneralDateTime,
    testing::Values(DateCase{"en-US", DateTime(2026, 12, 23, 16, 5, 9), "12/23/2026 4:05:09 PM"},
                    DateCase{"en-US", DateTime(2026, 1, 1, 0, 0, 0), "1/1/2026 12:00:00 AM"},
                    DateCase{"en-US", DateTime(2026, 1, 1, 0, 30, 5), "1/1/2026 12:30:05 AM"},
                    DateCase{"en-US", DateTime(2026, 7, 4, 11, 59, 59), "7/4/2026 11:59:59 AM"},
                    DateCase{"en-US", DateTime(2026, 7, 4, 12, 0, 0), "7/4/2026 12:00:00 PM"},
                    DateCase{"en-US", DateTime(2026, 7, 4, 12, 59, 59), "7/4/2026 12:59:59 PM"},
                    DateCase{"en-US", DateTime(2026, 7, 4, 13, 0, 0), "7/4/2026 1:00:00 PM"},
                    DateCase{"en-US", DateTime(2026, 12, 31, 23, 59, 59), "12/31/2026 11:59:59 PM"},
                    DateCase{"en-US", DateTime(2024, 2, 29, 9, 8, 7), "2/29/2024 9:08:07 AM"}));

// Padding differs by culture as well as order. The ja-JP form pads month and day but not the hour,
// as in 2027/01/01 4:05:09, while ru-RU pads all of them. The year is filled to four digits, so
// 999 becomes 0999.
INSTANTIATE_TEST_SUITE_P(
    Others, GeneralDateTime,
    testing::Values(DateCase{"en-GB", DateTime(2026, 12, 23, 16, 5, 9), "23/12/2026 16:05:09"},
                    DateCase{"en-GB", DateTime(2026, 1, 1, 0, 0, 0), "01/01/2026 00:00:00"},
                    DateCase{"en-GB", DateTime(999, 3, 4, 5, 6, 7), "04/03/0999 05:06:07"},
                    DateCase{"de-DE", DateTime(2026, 12, 23, 16, 5, 9), "23.12.2026 16:05:09"},
                    DateCase{"de-DE", DateTime(2024, 2, 29, 7, 8, 9), "29.02.2024 07:08:09"},
                    DateCase{"fr-FR", DateTime(2026, 12, 23, 16, 5, 9), "23/12/2026 16:05:09"},
                    DateCase{"ru-RU", DateTime(2026, 12, 23, 16, 5, 9), "23.12.2026 16:05:09"},
                    DateCase{"ru-RU", DateTime(2027, 1, 1, 4, 5, 9), "01.01.2027 04:05:09"},
                    DateCase{"ja-JP", DateTime(2026, 12, 23, 16, 5, 9), "2026/12/23 16:05:09"},
                    DateCase{"ja-JP", DateTime(2027, 1, 1, 4, 5, 9), "2027/01/01 4:05:09"},

                    DateCase{"it-IT", DateTime(2027, 1, 1, 4, 5, 9), "01/01/2027 04:05:09"},
                    DateCase{"pt-BR", DateTime(2026, 12, 23, 16, 5, 9), "23/12/2026 16:05:09"},
                    DateCase{"pt-BR", DateTime(2024, 2, 29, 0, 0, 0), "29/02/2024 00:00:00"},
                    DateCase{"it-IT", DateTime(2026, 12, 31, 23, 59, 59), "31/12/2026 23:59:59"}));

// Reaches cultures that have no row in the tables above. The moments sit around midnight, noon and
// the ends of the supported range. Year 1 matters because reading requires a four-digit year, so
// writing must pad it.
TEST(GeneralDateTime, EveryCultureReadsBackEveryMomentItWrites) {
  const DateTime moments[] = {
      DateTime(2026, 1, 1, 0, 0, 0),     DateTime(2026, 1, 1, 0, 0, 1),
      DateTime(2026, 6, 15, 12, 0, 0),   DateTime(2026, 6, 15, 12, 59, 59),
      DateTime(2026, 6, 15, 11, 59, 59), DateTime(2026, 12, 31, 23, 59, 59),
      DateTime(2024, 2, 29, 23, 0, 0),   DateTime(2027, 3, 4, 5, 6, 7),
      DateTime(1, 1, 1, 0, 0, 0),        DateTime::Max(),
  };
  for (const Culture& culture : Culture::All()) {
    for (const DateTime& moment : moments) {
      const std::string text = culture.FormatDateTime(moment);
      EXPECT_EQ(culture.ParseDateTime(text), moment) << culture.Name() << " " << text;
    }
  }
}

struct ReadCase {
  const char* culture;
  const char* text;
  // An empty optional means the text must be refused.
  std::optional<DateTime> expected;
};

// The quotes make leading and trailing blanks visible in a failure message.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.culture << " \"" << c.text << "\""; }

class DateTimeReading : public testing::TestWithParam<ReadCase> {};

TEST_P(DateTimeReading, IsLenientOnlyWhereDotNetIs) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(Named(c.culture).ParseDateTime(c.text), c.expected);
}

// Accepted variations are the case of the designator, blanks around the text, longer runs of
// spaces between the parts, and leading zeros added or left out. U+202F and U+00A0 are no-break
// spaces and count as the gap before PM.
INSTANTIATE_TEST_SUITE_P(
    Lenient, DateTimeReading,
    testing::Values(
        ReadCase{"en-US", "12/23/2026 4:05:09 pm", DateTime(2026, 12, 23, 16, 5, 9)},
        ReadCase{"en-US", "  12/23/2026 4:05:09 PM \t", DateTime(2026, 12, 23, 16, 5, 9)},
        ReadCase{"en-US", "12/23/2026   4:05:09  PM", DateTime(2026, 12, 23, 16, 5, 9)},
        ReadCase{"en-US", "12/23/2026 04:05:09 PM", DateTime(2026, 12, 23, 16, 5, 9)},
        ReadCase{"en-US", "12/23/2026 4:5:9 PM", DateTime(2026, 12, 23, 16, 5, 9)},
        ReadCase{"en-US", "01/02/2026 1:02:03 AM", DateTime(2026, 1, 2, 1, 2, 3)},
        ReadCase{"en-US", "12/23/2026 4:05:09\u202FPM", DateTime(2026, 12, 23, 16, 5, 9)},
        ReadCase{"en-US", "12/23/2026 4:05:09\u00A0PM", DateTime(2026, 12, 23, 16, 5, 9)},
        ReadCase{"de-DE", "1.2.2026 3:04:05", DateTime(2026, 2, 1, 3, 4, 5)},
        ReadCase{"ja-JP", "2026/1/2 03:04:05", DateTime(2026, 1, 2, 3, 4, 5)}));

// Nothing is repaired or guessed. Fields out of range do not roll over, so 24:00:00 is not the
// next midnight, and 12/23/2026 under en-GB is month 23, not a swapped date. A 12-hour culture
// needs an hour from 1 to 12 and a designator, and a 24-hour one refuses the designator. The year
// must have exactly four digits, and seconds cannot be left out.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, DateTimeReading,
    testing::Values(ReadCase{"en-US", "", std::nullopt}, ReadCase{"en-US", "garbage", std::nullopt},
                    ReadCase{"en-US", "2/31/2026 1:00:00 PM", std::nullopt},
                    ReadCase{"en-US", "2/29/2023 1:00:00 AM", std::nullopt},
                    ReadCase{"en-US", "13/1/2026 1:00:00 AM", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 13:05:09 PM", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 0:05:09 AM", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 4:05:09", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 16:05:09", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 4:05:60 PM", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 4:60:00 PM", std::nullopt},
                    ReadCase{"en-US", "12/23/26 4:05:09 PM", std::nullopt},
                    ReadCase{"en-US", "12/23/20260 4:05:09 PM", std::nullopt},
                    ReadCase{"en-US", "123/23/2026 4:05:09 PM", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 4:05:09 PM extra", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 4:05:09 XM", std::nullopt},
                    ReadCase{"en-US", "12/23/2026", std::nullopt},
                    ReadCase{"en-US", "12/23/2026 4:05 PM", std::nullopt},
                    ReadCase{"en-US", "12/23/20264:05:09 PM", std::nullopt},
                    ReadCase{"en-US", "-1/23/2026 4:05:09 PM", std::nullopt},
                    ReadCase{"en-US", "23.12.2026 16:05:09", std::nullopt},
                    ReadCase{"en-GB", "12/23/2026 16:05:09", std::nullopt},
                    ReadCase{"en-GB", "1/2/2026 3:04:05 AM", std::nullopt},
                    ReadCase{"de-DE", "12/23/2026 4:05:09 PM", std::nullopt},
                    ReadCase{"de-DE", "31.02.2026 10:00:00", std::nullopt},
                    ReadCase{"de-DE", "23.12.2026 25:00:00", std::nullopt},
                    ReadCase{"de-DE", "23.12.2026 24:00:00", std::nullopt},
                    ReadCase{"de-DE", "23.12.2026 16:05", std::nullopt},
                    ReadCase{"de-DE", "23.12.2026T16:05:09", std::nullopt},
                    ReadCase{"de-DE", "23-12-2026 16:05:09", std::nullopt},
                    ReadCase{"de-DE", "23.12.2026 16:05:09 PM", std::nullopt},
                    ReadCase{"de-DE", "00.12.2026 16:05:09", std::nullopt},
                    ReadCase{"ja-JP", "23/12/2026 16:05:09", std::nullopt},
                    ReadCase{"fr-FR", "2026/12/23 16:05:09", std::nullopt}));

TEST(GeneralDateTime, StoredTextGivesElapsedSecondsAcrossTheYearEnd) {
  // A refill interval that began just before New Year, read back a little after it.
  const Culture& us = Named("en-US");
  const auto started = us.ParseDateTime("12/31/2026 11:58:30 PM");
  const auto now = us.ParseDateTime("1/1/2027 12:01:00 AM");
  // Stops the test here if either text was not read, because dereferencing an empty optional is
  // undefined.
  ASSERT_TRUE(started && now);
  // 90 seconds are left before midnight and 60 follow it, which makes 150.
  EXPECT_EQ(*now - *started, 150);

  const Culture& de = Named("de-DE");
  const auto leap_start = de.ParseDateTime("28.02.2024 23:00:00");
  const auto leap_now = de.ParseDateTime("01.03.2024 01:00:00");
  ASSERT_TRUE(leap_start && leap_now);
  // 2024 is a leap year, so 28 February 23:00 to 29 February 23:00 is 24 hours, and 2 more lead to
  // 1 March 01:00.
  EXPECT_EQ(*leap_now - *leap_start, 26 * 3600);
}

}  // namespace
}  // namespace engine
