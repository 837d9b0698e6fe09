// A content file with a value of the wrong type stops the game at start-up with one message
// naming the file and the field, exits non-zero, and leaves the player's profile untouched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/lib/game_app.h"
#include "engine/storage/key_value_store.h"
#include "game/core/profile_store.h"

namespace {

namespace fs = std::filesystem;

// One field to spoil. The place is given twice because the notations differ: the edit needs
// "/cars/1/priceGold", while the message is expected to say "cars[1].priceGold".
struct WrongType {
  const char* file;
  const char* pointer;  // JSON pointer of the field given the wrong type
  // A JSON value rather than a string, so a row can put in a string, a bool, a number or an array.
  nlohmann::ordered_json value;
  const char* field;  // how the message names the field
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing row; without it
// the parameter would show as raw bytes.
void PrintTo(const WrongType& c, std::ostream* out) { *out << c.file << " " << c.field; }

class ContentWrongTypeTest : public testing::TestWithParam<WrongType> {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("overtake-wrong-type-" + std::to_string(getpid()));
    // Clears what a killed run with the same process id may have left, so the copy starts from an
    // empty folder.
    fs::remove_all(root);
    fs::create_directories(root);
    // The tests spoil this copy and never the real data folder.
    fs::copy(OVERTAKE_DATA_DIR, root / "data", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_P(ContentWrongTypeTest, StopsWithTheFileAndFieldAndKeepsTheProfile) {
  const WrongType& c = GetParam();
  const fs::path file = root / "data" / c.file;
  nlohmann::ordered_json json;
  std::ifstream(file) >> json;
  // Indexing by pointer creates a key that is not there, so a misspelt pointer adds a field
  // instead of failing here.
  json[nlohmann::ordered_json::json_pointer(c.pointer)] = c.value;
  // The stream is a temporary, closed and flushed at the end of the statement, before the game
  // reads the file.
  std::ofstream(file, std::ios::trunc) << json.dump(2);

  const fs::path profile = root / "profile.db";
  // Seeds the profile with a single key. The handle is a temporary too, gone before the run opens
  // the same path.
  engine::KeyValueStore::Open(profile, {.tables = game::ProfileStore::Tables()})
      ->WriteInt("Currency", 500);

  std::ostringstream out, err;
  const int code =
      overtake::RunGame({"--headless", "--data", (root / "data").string(), "--profile",
                         profile.string(), "--scene", "3", "--mode", "1", "--frames", "2"},
                        out, err);
  EXPECT_NE(code, 0);
  const std::string message = err.str();
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find(c.field), std::string::npos) << message;
  // One line break means one message: a second complaint or a follow-up error would add another.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

  auto kept = engine::KeyValueStore::Open(profile, {.tables = game::ProfileStore::Tables()});
  EXPECT_EQ(kept->ReadInt("Currency"), 500);
  // The value alone would not show keys added by the run; the count does.
  EXPECT_EQ(kept->Size(), 1u) << "the run did not start, so nothing was written";
}

// The test name is taken from the file name, so each file can have one row here: a second would
// repeat a name, which GoogleTest refuses. The string "1000" checks that digits in quotes do not
// pass for a number.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentWrongTypeTest,
    testing::Values(WrongType{"tuning.json", "/minimumSpeedForGainScore", "fast",
                              "minimumSpeedForGainScore"},
                    WrongType{"controls.json", "/steeringHelper", true, "steeringHelper"},
                    WrongType{"cars.json", "/cars/1/priceGold", "1000", "cars[1].priceGold"},
                    WrongType{"traffic.json", "/engineSound", 7, "engineSound"},
                    WrongType{"platform.json", "/packageIdentifier",
                              nlohmann::ordered_json::array(), "packageIdentifier"}),
    [](const auto& info) {
      // "tuning.json" becomes "tuning": a dot is not allowed in a test name.
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

}  // namespace
