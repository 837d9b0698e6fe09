// Content values that passed the start-up check and then did nothing: a clip name no clip has,
// a button placed at an absurd depth, a binding table without a binding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "content/gameplay/controls_settings.h"
#include "content/traffic/traffic_kinds.h"
#include "engine/content/content_error.h"
#include "game/core/game_tuning.h"

namespace {

// Ordered JSON keeps the entries in file order, so begin() on an object is the first one written.
// A file that cannot be opened gives the parser no input, which makes it throw and fails the test.
nlohmann::ordered_json DataFile(const char* name) {
  std::ifstream in(std::filesystem::path(OVERTAKE_DATA_DIR) / name);
  return nlohmann::ordered_json::parse(in);
}

// Returns the message of a refused parse, or an empty string when the text is accepted. Other
// exception types are not caught here, so they fail the test instead of passing for a content
// error.
template <class Parse>
std::string ErrorOf(Parse&& parse) {
  try {
    parse();
  } catch (const engine::ContentError& e) {
    return e.what();
  }
  return "";
}

TEST(ContentGapsTest, EveryClipNameIsASynthesisedClip) {
  auto traffic = DataFile("traffic.json");
  traffic["engineSound"] = "x";
  std::string error =
      ErrorOf([&] { content::TrafficKinds::Parse(traffic.dump(), "traffic.json"); });
  EXPECT_NE(error.find("traffic.json: engineSound: expected the name of a synthesised clip"),
            std::string::npos)
      << error;
  auto tuning = DataFile("tuning.json");
  // One letter short of a real clip name, close enough for the error to suggest it.
  tuning["countingPointsAudioClip"] = "tik";
  error = ErrorOf([&] { game::GameTuning::Parse(tuning.dump(), "tuning.json"); });
  EXPECT_NE(error.find("countingPointsAudioClip"), std::string::npos) << error;
  EXPECT_NE(error.find("did you mean \"tick\""), std::string::npos) << error;
  // The shipped names all pass.
  EXPECT_EQ(ErrorOf([&] { game::GameTuning::Parse(DataFile("tuning.json").dump(), "t"); }), "");
}

TEST(ContentGapsTest, ControlsNeedSaneDepthsAndABinding) {
  auto controls = DataFile("controls.json");
  const std::string first = controls["layout"].begin().key();
  // Index 2 is z. The value still fits in a float, so it is the range that refuses it, not an
  // overflow to infinity.
  controls["layout"][first][2] = 1e30;
  std::string error =
      ErrorOf([&] { content::ControlsSettings::Parse(controls.dump(), "controls.json"); });
  EXPECT_NE(error.find("z within -1000..1000"), std::string::npos) << error;
  // Loaded afresh, because the copy above still carries the bad depth.
  controls = DataFile("controls.json");
  controls["bindings"] = nlohmann::ordered_json::array();
  error = ErrorOf([&] { content::ControlsSettings::Parse(controls.dump(), "controls.json"); });
  EXPECT_NE(error.find("controls.json: bindings: expected an array of at least 1 entry"),
            std::string::npos)
      << error;
}

}  // namespace
