/*
 * Checks the typed readers through which game code takes values out of content JSON, and the exact
 * wording of their complaints. A test hands Read a text and a callback; the callback asks for
 * fields by name, and once an object's callback is done, any field it never asked for is reported
 * as unknown. A wrong or missing value throws from the reader call itself, so it is reported
 * before any unknown field of the same object. The large table pins file, field path and problem
 * text for each kind of mistake.
 */
#include "engine/content/content_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"

namespace engine {
namespace {

using Reader = std::function<void(ContentObject&)>;

// The file name is fixed because the table test expects "cars.json" at the front of each message.
void Read(const std::string& text, const Reader& read) {
  ContentFile::Parse(text, "cars.json").Read(read);
}

TEST(ContentObjectTest, ReadsEveryKindOfField) {
  const char* text = R"({
    "_units": {"topSpeed": "km/h"},
    "laps": 3, "wholeFloat": 60.0, "grip": 0.75, "night": true, "name": "Coupe",
    "weather": "Rainy", "gap": "450..499", "pitch": "-0.5..1.5",
    "gears": [1, 2, 3], "ratios": [3.2, 2], "tags": ["a", "b"],
    "engine": {"torque": 410},
    "cars": [{"topSpeed": 200}, {"topSpeed": 251.5}]
  })";
  Read(text, [](ContentObject& root) {
    // Nothing reads the units note, so without this call it would be reported as an unknown field.
    root.Ignore("_units");
    EXPECT_EQ(root.Int("laps", {1, 10}), 3);
    // What counts is the value, not how it is written: 60.0 is accepted as a whole number, while
    // 2.5 is refused in the table below.
    EXPECT_EQ(root.Int("wholeFloat"), 60);
    EXPECT_FLOAT_EQ(root.Float("grip", {0, 1}), 0.75f);
    EXPECT_TRUE(root.Bool("night"));
    EXPECT_EQ(root.NonEmptyString("name"), "Coupe");
    // Choice gives the position in the list, so Rainy is 2. Reordering the list changes the result
    // for the same file.
    EXPECT_EQ(root.Choice("weather", {"Day", "Night", "Rainy", "Snowy"}), 2u);
    // Ranges are written in the file as one string, "min..max", and the limits apply to both ends.
    EXPECT_EQ(root.IntRange("gap", {0, 1000}), (ValueRange<int>{450, 499}));
    EXPECT_EQ(root.FloatRange("pitch"), (ValueRange<float>{-0.5f, 1.5f}));
    // The first pair limits each entry, the second the number of entries.
    EXPECT_EQ(root.Ints("gears", {1, 6}, {3, 3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(root.Floats("ratios"), (std::vector<float>{3.2f, 2.0f}));
    EXPECT_EQ(root.Strings("tags"), (std::vector<std::string>{"a", "b"}));
    root.Object("engine", [](ContentObject& engine) {
      EXPECT_EQ(engine.Path(), "engine");
      EXPECT_EQ(engine.Int("torque"), 410);
    });
    std::vector<float> speeds;
    // Objects calls back once per entry with its index and returns the number of entries.
    EXPECT_EQ(root.Objects("cars",
                           [&](ContentObject& car, std::size_t index) {
                             EXPECT_EQ(car.Path(), "cars[" + std::to_string(index) + "]");
                             speeds.push_back(car.Float("topSpeed"));
                           }),
              2u);
    EXPECT_EQ(speeds, (std::vector<float>{200.0f, 251.5f}));
  });
}

TEST(ContentObjectTest, AbsentOptionalFieldsGiveTheFallback) {
  Read("{}", [](ContentObject& root) {
    // The fallback stands in only for an absent field. One that is present but wrong still throws,
    // as the grip case in the table shows with null.
    EXPECT_EQ(root.OptionalInt("laps", 5, {1, 10}), 5);
    EXPECT_FLOAT_EQ(root.OptionalFloat("grip", 0.5f), 0.5f);
    EXPECT_FALSE(root.OptionalBool("night", false));
    EXPECT_EQ(root.OptionalString("name", "none"), "none");
    // The callback must not run for an absent object; the false result is the only sign of it.
    EXPECT_FALSE(root.OptionalObject("engine", [](ContentObject&) { FAIL(); }));
  });
}

// One mistake: the JSON text, the reads that trip over it, and the field path and problem expected
// in the error.
struct BadFieldCase {
  const char* label;
  const char* text;
  Reader read;
  const char* field;
  const char* problem;
};

void PrintTo(const BadFieldCase& c, std::ostream* out) { *out << c.label; }

class BadFieldTest : public testing::TestWithParam<BadFieldCase> {};

TEST_P(BadFieldTest, NamesFileFieldAndWhatWasExpected) {
  const BadFieldCase& c = GetParam();
  try {
    Read(c.text, c.read);
    FAIL() << "accepted: " << c.text;
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "cars.json");
    EXPECT_EQ(e.Field(), c.field);
    EXPECT_EQ(e.Problem(), c.problem);
    // The full message is the three parts joined by colons, so rewording any of them breaks this
    // test.
    EXPECT_EQ(std::string(e.what()), std::string("cars.json: ") + c.field + ": " + c.problem);
  }
}

// Shared by the cases that need an index in the path, such as cars[3].topSpeed for a bad fourth
// car.
Reader TopSpeedOfEachCar() {
  return [](ContentObject& root) {
    root.Objects("cars", [](ContentObject& car, std::size_t) { car.Float("topSpeed", {0, 400}); });
  };
}

// Expected texts are compared whole, so limits, quotes and numbers must match to the letter.
// BeyondIntRange uses 3000000000 because it passes the 32-bit maximum of 2147483647 and must be
// refused rather than wrapped. MissingWithMisspelling shows that a misspelt required field is
// reported under the name that was asked for, with the name found in the file as a hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFieldTest,
    testing::Values(
        BadFieldCase{"TextForNumberDeepInArray",
                     R"({"cars": [{"topSpeed": 1}, {"topSpeed": 2}, {"topSpeed": 3},
                                  {"topSpeed": "fast"}]})",
                     TopSpeedOfEachCar(), "cars[3].topSpeed",
                     "expected a number between 0 and 400, found \"fast\""},
        BadFieldCase{"NumberAboveLimit", R"({"cars": [{"topSpeed": 400.5}]})", TopSpeedOfEachCar(),
                     "cars[0].topSpeed", "expected a number between 0 and 400, found 400.5"},
        BadFieldCase{"FractionForWholeNumber", R"({"laps": 2.5})",
                     [](ContentObject& o) {
                       o.Int("laps", {1, 10});
                     },
                     "laps", "expected a whole number between 1 and 10, found 2.5"},
        BadFieldCase{"BeyondIntRange", R"({"laps": 3000000000})",
                     [](ContentObject& o) { o.Int("laps"); }, "laps",
                     "expected a whole number, found 3000000000"},
        BadFieldCase{"NegativeBelowLowerLimit", R"({"laps": -1})",
                     [](ContentObject& o) { o.Int("laps", ValueRange<int>::AtLeast(0)); }, "laps",
                     "expected a whole number of at least 0, found -1"},
        BadFieldCase{"TextForBool", R"({"night": "yes"})",
                     [](ContentObject& o) { o.Bool("night"); }, "night",
                     "expected true or false, found \"yes\""},
        BadFieldCase{"NumberForString", R"({"name": 7})",
                     [](ContentObject& o) { o.String("name"); }, "name",
                     "expected a string, found 7"},
        BadFieldCase{"EmptyName", R"({"name": ""})",
                     [](ContentObject& o) { o.NonEmptyString("name"); }, "name",
                     "expected a non-empty string, found \"\""},
        BadFieldCase{"UnknownChoice", R"({"weather": "Foggy"})",
                     [](ContentObject& o) {
                       o.Choice("weather", {"Day", "Night"});
                     },
                     "weather", "expected one of \"Day\", \"Night\", found \"Foggy\""},
        BadFieldCase{"OptionalPresentButWrong", R"({"grip": null})",
                     [](ContentObject& o) { o.OptionalFloat("grip", 1.0f); }, "grip",
                     "expected a number, found null"},
        BadFieldCase{
            "MissingWithMisspelling", R"({"engine": {"torqe": 1}})",
            [](ContentObject& o) { o.Object("engine", [](ContentObject& e) { e.Int("torque"); }); },
            "engine.torque",
            "missing, expected a whole number (is \"torqe\" a misspelling of it?)"},
        BadFieldCase{"MissingObject", R"({})",
                     [](ContentObject& o) { o.Object("engine", [](ContentObject&) {}); }, "engine",
                     "missing, expected an object"},
        BadFieldCase{"UnknownFieldWithGuess", R"({"laps": 1, "lpas": 2})",
                     [](ContentObject& o) {
                       // Only names that were asked for can be suggested, so laps has to be read
                       // before lpas can be matched to it.
                       o.Int("laps");
                       o.OptionalInt("time", 0);
                     },
                     "lpas", "unknown field (did you mean \"laps\"?)"},
        BadFieldCase{"UnknownFieldListsKnown", R"({"laps": 1, "colour": "red"})",
                     [](ContentObject& o) {
                       // Asking for time makes it a known field although the file lacks it, so it
                       // is listed. Neither name is close to colour, so the message lists the
                       // fields instead of guessing.
                       o.Int("laps");
                       o.OptionalInt("time", 0);
                     },
                     "colour", "unknown field (fields here: laps, time)"},
        BadFieldCase{"RangeReversed", R"({"gap": "10..2"})",
                     [](ContentObject& o) { o.IntRange("gap"); }, "gap",
                     "expected a range whose first end is not above its second, found \"10..2\""},
        BadFieldCase{"RangeNotARange", R"({"gap": "ten..twenty"})",
                     [](ContentObject& o) {
                       // The text has the shape of a range but its ends are not numbers, so the
                       // full expected form is spelled out.
                       o.IntRange("gap", {0, 100});
                     },
                     "gap",
                     "expected a range \"min..max\" of whole numbers between 0 and 100, found "
                     "\"ten..twenty\""},
        BadFieldCase{"RangeBeyondLimits", R"({"pitch": "0.5..3"})",
                     [](ContentObject& o) {
                       // 0.5 is within the limits but 3 is above 2, and one bad end is enough to
                       // refuse the range.
                       o.FloatRange("pitch", {0, 2});
                     },
                     "pitch",
                     "expected a range \"min..max\" of numbers between 0 and 2, found \"0.5..3\""},
        BadFieldCase{"BadArrayEntry", R"({"gears": [1, 2, 9]})",
                     [](ContentObject& o) {
                       // The first two entries pass and the 9 does not, so the error carries the
                       // index of the entry and not just the array's name.
                       o.Ints("gears", {1, 6});
                     },
                     "gears[2]", "expected a whole number between 1 and 6, found 9"},
        BadFieldCase{"ArrayTooShort", R"({"gears": [1, 2]})",
                     [](ContentObject& o) {
                       // Both entries are valid, so only the count can fail. Equal ends, 3 and 3,
                       // are worded as "exactly 3".
                       o.Ints("gears", {1, 6}, {3, 3});
                     },
                     "gears", "expected an array of exactly 3 entries, found 2 entries"},
        BadFieldCase{"ObjectForArray", R"({"tags": {"a": 1}})",
                     [](ContentObject& o) { o.Strings("tags"); }, "tags",
                     "expected an array of strings, found an object"},
        BadFieldCase{"ArrayEntryNotObject", R"({"cars": [{"topSpeed": 1}, 5]})",
                     TopSpeedOfEachCar(), "cars[1]", "expected an object, found 5"},
        BadFieldCase{"CallerCheck", R"({"min": 5, "max": 3})",
                     [](ContentObject& o) {
                       // Fail lets the caller report a rule between fields in the same form as the
                       // built-in checks. Here 3 is less than 5, and the error is pinned on max.
                       if (o.Int("max") < o.Int("min")) o.Fail("max", "expected at least min");
                     },
                     "max", "expected at least min"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ContentObjectTest, ExtraFieldsAreAllowedOnlyWhereAsked) {
  const char* text = R"({"prices": {"Coupe": 100, "Van": 50}, "engine": {"torque": 1, "x": 2}})";
  // Keys that are data: read by name, nothing is unknown.
  std::vector<std::string> cars;
  try {
    Read(text, [&](ContentObject& root) {
      root.Object("prices", [&](ContentObject& prices) {
        // The allowance covers this object only. The engine object next to it stays strict, and
        // its unread x is what ends the read.
        prices.AllowExtraFields();
        for (const auto& car : prices.FieldNames()) cars.push_back(car);
      });
      root.Object("engine", [](ContentObject& engine) { engine.Int("torque"); });
    });
    FAIL() << "unknown engine.x accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Field(), "engine.x");
  }
  // The prices were read before engine threw, so the names collected up to then are still there.
  EXPECT_EQ(cars, (std::vector<std::string>{"Coupe", "Van"}));
}

TEST(ContentObjectTest, UnknownFieldsInsideAllowedObjectAreStillChecked) {
  const char* text = R"({"anything": 1, "engine": {"torque": 1, "torgue": 2}})";
  try {
    Read(text, [](ContentObject& root) {
      // Allowing extras at the top does not pass down: "anything" is accepted, but the misspelt
      // field inside engine is still reported.
      root.AllowExtraFields();
      root.Object("engine", [](ContentObject& engine) { engine.Int("torque"); });
    });
    FAIL() << "unknown engine.torgue accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Field(), "engine.torgue");
  }
}

// Has only looks. The field must also be read or ignored, otherwise it counts as unknown when the
// callback ends and Read throws.
TEST(ContentObjectTest, HasDoesNotMakeAFieldKnown) {
  EXPECT_THROW(Read(R"({"laps": 1})", [](ContentObject& root) { EXPECT_TRUE(root.Has("laps")); }),
               ContentError);
}

}  // namespace
}  // namespace engine
