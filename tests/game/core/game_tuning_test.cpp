/*
 * Tests how the tuning record is read, validated and kept. ReadFile returns a checked record or
 * throws a ContentError naming the file and field. LoadFrom sets the source of a static record
 * that Instance hands out for reading and writing; Reset drops that record, and the next Instance
 * reads the source again. Most cases start from a valid JSON text, change one thing and write it
 * to a folder of their own. The fixture resets the static record after each test.
 */
#include "game/core/game_tuning.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/content_error.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

const std::filesystem::path kShippedFile = std::filesystem::path(OVERTAKE_DATA_DIR) / "tuning.json";

// A complete, valid tuning file whose numbers differ from the shipped ones, so a test can tell
// which file a record came from.
Json ValidTuning() {
  // The layer is written as a number, 9, and read as a mask, 512. The "_units" object holds notes
  // keyed by field name and is checked as well: a note for a field that doesn't exist is an error.
  return Json::parse(R"({
    "_units": {"minimumSpeedForGainScore": "km/h"},
    "minimumSpeedForGainScore": 50,
    "minimumSpeedForHighSpeed": 150,
    "minimumCollisionForGameOver": 25,
    "trafficCarsLayer": 9,
    "totalDistanceMoneyMP": 80,
    "totalNearMissMoneyMP": 12,
    "totalOverspeedMoneyMP": 4,
    "totalOppositeDirectionMP": 7,
    "countingPointsAudioClip": "tick",
    "labelSlideAudioClip": "label_slide"
  })");
}

class GameTuningTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps tests in parallel processes apart. For a parameterised test the name
    // contains a slash, as in "MessageNamesFileAndField/BadJson", so the path has two levels and
    // needs create_directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("game_tuning_test_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    GameTuning::Reset();
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    // Binary mode keeps each line break a single byte on every platform. The temporary stream
    // closes at the end of the statement, so the text is on disk before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(GameTuningTest, ShippedFileLoads) {
  const GameTuning tuning = GameTuning::ReadFile(kShippedFile);
  // The crash test compares a layer's bit with the whole mask, so it must be one layer.
  EXPECT_EQ(std::popcount(tuning.trafficCarsLayer), 1);
  EXPECT_GT(tuning.minimumSpeedForHighSpeed, 0);
  EXPECT_FALSE(tuning.countingPointsAudioClip.empty());
  EXPECT_FALSE(tuning.labelSlideAudioClip.empty());
}

TEST_F(GameTuningTest, ReadsEveryFieldAndTurnsTheLayerIntoAMask) {
  const GameTuning t = GameTuning::ReadFile(Write("tuning.json", ValidTuning().dump(2)));
  EXPECT_EQ(t.minimumSpeedForGainScore, 50);
  EXPECT_EQ(t.minimumSpeedForHighSpeed, 150);
  EXPECT_EQ(t.minimumCollisionForGameOver, 25);
  // Layer 9 becomes 1 << 9 = 512; the other fields are passed through unchanged.
  EXPECT_EQ(t.trafficCarsLayer, 512u);
  EXPECT_EQ(t.totalDistanceMoneyMP, 80);
  EXPECT_EQ(t.totalNearMissMoneyMP, 12);
  EXPECT_EQ(t.totalOverspeedMoneyMP, 4);
  EXPECT_EQ(t.totalOppositeDirectionMP, 7);
  EXPECT_EQ(t.countingPointsAudioClip, "tick");
  EXPECT_EQ(t.labelSlideAudioClip, "label_slide");
}

// Layer 31 is the last one a 32-bit mask can hold. Its bit is the sign bit of a signed int, so the
// mask has to stay unsigned.
TEST_F(GameTuningTest, HighestLayerGivesTheTopBit) {
  Json json = ValidTuning();
  json["trafficCarsLayer"] = 31;
  EXPECT_EQ(GameTuning::ReadFile(Write("tuning.json", json.dump())).trafficCarsLayer, 0x80000000u);
}

// The text is a function, so a case builds its file contents when it runs. The label names the
// case in test output, and problemPart needs to match only a piece of the message.
struct BrokenCase {
  const char* label;
  std::function<std::string()> text;
  const char* field;  // "" when the problem is the file as a whole
  const char* problemPart;
};

// GoogleTest finds this overload by argument type and prints the label; without it the struct
// would appear as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.label; }

// Each call starts from a fresh valid file, so the one change is the only thing wrong with it. The
// change is captured by value because the returned function runs long after this one has ended.
std::function<std::string()> Changed(std::function<void(Json&)> change) {
  return [change] {
    Json json = ValidTuning();
    change(json);
    return json.dump(2);
  };
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base next to the fixture's.
class BrokenTuningFileTest : public GameTuningTest,
                             public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTuningFileTest, MessageNamesFileAndField) {
  const BrokenCase& c = GetParam();
  const auto path = Write("tuning.json", c.text());
  // A plain EXPECT_THROW could not look at the message. An exception of another type is not caught
  // here and fails the test.
  try {
    GameTuning::ReadFile(path);
    FAIL() << "broken file accepted";
  } catch (const engine::ContentError& e) {
    const std::string message = e.what();
    EXPECT_EQ(e.File(), path.string());
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the path and a colon.
    EXPECT_EQ(message.rfind(path.string() + ":", 0), 0u) << message;
    EXPECT_EQ(e.Field(), c.field) << message;
    EXPECT_NE(message.find(c.problemPart), std::string::npos) << message;
  }
}

// In BadJson the second line is two spaces, the quoted name in columns 3 to 20, a colon, a space,
// the 8 in column 23 and commas in 24 and 25. The second comma is the error, hence ":2:25:".
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTuningFileTest,
    testing::Values(
        BrokenCase{"BadJson", [] { return std::string("{\n  \"trafficCarsLayer\": 8,,\n}"); }, "",
                   ":2:25: malformed JSON"},
        BrokenCase{"MissingField", Changed([](Json& j) { j.erase("totalNearMissMoneyMP"); }),
                   "totalNearMissMoneyMP", "missing, expected a whole number between 0 and 10000"},
        BrokenCase{"WrongType", Changed([](Json& j) { j["minimumSpeedForHighSpeed"] = "fast"; }),
                   "minimumSpeedForHighSpeed",
                   "expected a whole number between 0 and 400, found \"fast\""},
        BrokenCase{"LayerOutOfRange", Changed([](Json& j) { j["trafficCarsLayer"] = 32; }),
                   "trafficCarsLayer", "expected a whole number between 0 and 31, found 32"},
        BrokenCase{"NegativeMultiplier", Changed([](Json& j) { j["totalDistanceMoneyMP"] = -5; }),
                   "totalDistanceMoneyMP", "found -5"},
        BrokenCase{"EmptyClipName", Changed([](Json& j) { j["labelSlideAudioClip"] = ""; }),
                   "labelSlideAudioClip", "expected a non-empty string"},
        BrokenCase{"UnknownField", Changed([](Json& j) { j["minimumSpeedForGainScor"] = 60; }),
                   "minimumSpeedForGainScor", "did you mean \"minimumSpeedForGainScore\"?"},
        BrokenCase{"MisspeltInsteadOfField", Changed([](Json& j) {
                     // The right name is gone and a near miss is present, so the error is reported
                     // on the missing field and points to the misspelling. In UnknownField the
                     // right name is still there, and the extra one is reported instead.
                     j["totalOverSpeedMoneyMP"] = j["totalOverspeedMoneyMP"];
                     j.erase("totalOverspeedMoneyMP");
                   }),
                   "totalOverspeedMoneyMP", "is \"totalOverSpeedMoneyMP\" a misspelling"},
        BrokenCase{"NoteForNoField", Changed([](Json& j) { j["_units"]["topSpeed"] = "km/h"; }),
                   "_units.topSpeed", "unknown field"},
        BrokenCase{"FieldTwice",
                   [] {
                     // A Json object can't hold a key twice, so the duplicate is inserted into the
                     // text. The last brace closes the outer object; the one belonging to "_units"
                     // comes earlier.
                     std::string text = ValidTuning().dump(2);
                     text.insert(text.rfind('}'), ",\"trafficCarsLayer\": 3\n");
                     return text;
                   },
                   "trafficCarsLayer", "twice"},
        BrokenCase{"NotAnObject", [] { return std::string("[60, 160]"); }, "",
                   "expected an object"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GameTuningTest, MissingFileIsAContentError) {
  EXPECT_THROW(GameTuning::ReadFile(dir_ / "absent.json"), engine::ContentError);
}

// Instance returns a reference to the shared record, so a write is seen by later callers. Reset
// throws the 100000 away, and the 25 comes from the file again.
TEST_F(GameTuningTest, WritesLastUntilResetThenTheSourceIsReadAgain) {
  GameTuning::LoadFrom(Write("tuning.json", ValidTuning().dump()));
  GameTuning::Instance().minimumCollisionForGameOver = 100000;
  EXPECT_EQ(GameTuning::Instance().minimumCollisionForGameOver, 100000);
  GameTuning::Reset();
  EXPECT_EQ(GameTuning::Instance().minimumCollisionForGameOver, 25);
}

// A new file has to be read and checked in full before the record or its source is replaced. The
// 65 shows that the record survived, and the 25 after the reset shows that the source did.
TEST_F(GameTuningTest, FailedLoadKeepsTheRecordAndItsSource) {
  const auto good = Write("good.json", ValidTuning().dump());
  GameTuning::LoadFrom(good);
  GameTuning::Instance().minimumCollisionForGameOver = 65;
  EXPECT_THROW(GameTuning::LoadFrom(Write("bad.json", "{")), engine::ContentError);
  EXPECT_EQ(GameTuning::Instance().minimumCollisionForGameOver, 65);
  GameTuning::Reset();
  EXPECT_EQ(GameTuning::Instance().minimumCollisionForGameOver, 25);  // still read from good.json
}

TEST_F(GameTuningTest, BadSourceOnFirstUseThrowsAndIsRetried) {
  const auto path = Write("tuning.json", ValidTuning().dump());
  GameTuning::LoadFrom(path);
  // Overwrites the file behind the already loaded record. Nothing notices until Reset, after which
  // the next Instance reads the incomplete file and throws.
  Write("tuning.json", "{\"minimumSpeedForGainScore\": 60}");
  GameTuning::Reset();
  EXPECT_THROW(GameTuning::Instance(), engine::ContentError);
  // Repairing the file is enough: the failure was not remembered, so the next Instance reads it
  // again without another LoadFrom.
  Write("tuning.json", ValidTuning().dump());
  EXPECT_EQ(GameTuning::Instance().minimumSpeedForGainScore, 50);
}

}  // namespace
}  // namespace game
