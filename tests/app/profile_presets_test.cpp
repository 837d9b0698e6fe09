/*
 * Checks how a typed profile value travels from its KEY=type:value text into the profile and out
 * again through the dump. Some tests call the parser directly and read either the parsed key and
 * value or the error text. The others run the headless game with --set and parse its JSON dump,
 * taken from a file or from the output after the end line. What they guard throughout is the type:
 * a value must come back as the int, float or string it was given as.
 */
#include "app/lib/profile_presets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/lib/game_app.h"

using overtake::ParseProfilePreset;

namespace {

TEST(ProfilePresetTest, ReadsTheThreeTypes) {
  std::string error;
  // std::get throws when the variant holds another alternative, so each read below checks the
  // chosen type as well as the value.
  auto i = ParseProfilePreset("Currency=int:-7", error);
  ASSERT_TRUE(i) << error;
  EXPECT_EQ(i->key, "Currency");
  EXPECT_EQ(std::get<std::int32_t>(i->value), -7);
  auto f = ParseProfilePreset("VOLUME=float:0.25", error);
  ASSERT_TRUE(f);
  EXPECT_FLOAT_EQ(std::get<float>(f->value), 0.25f);
  // The value has colons and spaces of its own: only the colon after the type separates, and the
  // rest is kept whole.
  auto s = ParseProfilePreset("FuelTime=string:12/23/2026 4:05:09 PM", error);
  ASSERT_TRUE(s);
  EXPECT_EQ(std::get<std::string>(s->value), "12/23/2026 4:05:09 PM");
  // An empty value is valid for a string, whereas "Currency=int:" is refused further down.
  auto empty = ParseProfilePreset("PLAYERNAME=string:", error);
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::get<std::string>(empty->value), "");
}

TEST(ProfilePresetTest, TheDumpKeepsEachKeysType) {
  std::ostringstream out, err;
  // The same digit is stored under three types, so the text of the value alone cannot tell them
  // apart.
  ASSERT_EQ(
      overtake::RunGame({"--headless", "--frames", "1", "--set", "Whole=int:2", "--set",
                         "LooksWhole=float:2", "--set", "Text=string:2", "--dump-profile", "-"},
                        out, err),
      0)
      << err.str();
  std::string text = out.str();
  nlohmann::json dump = nlohmann::json::parse(text.substr(text.find('\n') + 1));
  EXPECT_EQ(dump["Whole"]["type"], "int");
  EXPECT_TRUE(dump["Whole"]["value"].is_number_integer());
  EXPECT_EQ(dump["LooksWhole"]["type"], "float") << "a float that looks like an int stays a float";
  // The JSON parser reads a bare 2 as an integer, so this holds only if the dump writes the float
  // with a fraction or an exponent.
  EXPECT_TRUE(dump["LooksWhole"]["value"].is_number_float());
  EXPECT_EQ(dump["Text"]["type"], "string");
  EXPECT_EQ(dump["Text"]["value"], "2");
  // And the text a recording stores reads back to the same type and value.
  std::string error;
  // 0.1f has no short exact decimal form; the exact comparison below fails if the text carries too
  // few digits.
  auto preset = overtake::ParseProfilePreset(overtake::PresetText("F", 0.1f), error);
  ASSERT_TRUE(preset);
  EXPECT_EQ(std::get<float>(preset->value), 0.1f);
}

TEST(ProfilePresetTest, RefusesWhatItCannotStoreFaithfully) {
  // Besides malformed text, this covers values that would be changed by storing them: 1.5 would
  // lose its fraction as an int, and 3000000000 is above the 32-bit maximum of 2147483647.
  for (const char* bad : {"Currency", "=int:5", "Currency=int", "Currency=int:", "Currency=int:1.5",
                          "Currency=int:3000000000", "VOLUME=float:abc", "VOLUME=float:inf",
                          "X=bool:1", "X=double:0.5"}) {
    // Declared afresh for each case, so a message left by an earlier refusal cannot satisfy the
    // check.
    std::string error;
    EXPECT_FALSE(ParseProfilePreset(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(ProfilePresetTest, PresetsReachTheProfileAndTheDumpListsEveryKeyWithItsType) {
  auto dir = std::filesystem::temp_directory_path() / ("overtake-dump-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string profile = (dir / "p.db").string();
  std::ostringstream out, err;
  ASSERT_EQ(overtake::RunGame({"--headless", "--frames", "2", "--profile", profile, "--set",
                               "Currency=int:1500", "--set", "VOLUME=float:0.5", "--mode", "4",
                               "--dump-profile", (dir / "dump.json").string()},
                              out, err),
            0)
      << err.str();
  std::ifstream in(dir / "dump.json");
  nlohmann::json dump = nlohmann::json::parse(in);
  EXPECT_EQ(dump["Currency"]["type"], "int");
  EXPECT_EQ(dump["Currency"]["value"], 1500);
  EXPECT_EQ(dump["VOLUME"]["type"], "float");
  EXPECT_EQ(dump["GameMode"]["value"], 4);

  // The same profile file opened again holds what the run wrote.
  std::ostringstream out2, err2;
  // This run is given no presets, and only the key's presence is checked, not its value.
  ASSERT_EQ(
      overtake::RunGame(
          {"--headless", "--frames", "1", "--profile", profile, "--dump-profile", "-"}, out2, err2),
      0);
  EXPECT_NE(out2.str().find("\"Currency\""), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
