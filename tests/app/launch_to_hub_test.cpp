// A player's first launch from the command line: no scene named, a fresh profile, the continue
// and the intro drive's skip pressed by a script; the session ends on the hub with the whole
// first profile written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/lib/game_app.h"

namespace {

TEST(LaunchToHubTest, AScriptedFirstLaunchReachesTheHubWithTheFirstProfile) {
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's profile, and the run depends on starting with no profile in it.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("overtake-launch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the game opens the script.
  std::ofstream(dir / "first.txt") << "at 8.2 tap ContinueButton\nat 9 tap IntroSkipButton\n";
  std::ostringstream out, err;
  // Reaching scene 1 is what should end the run; the 20 seconds are only a ceiling, well past the
  // last tap at 9 s. With "-" the profile is dumped to the same stream as the end line.
  int code = overtake::RunGame(
      {"--headless", "--profile", (dir / "p.db").string(), "--script", (dir / "first.txt").string(),
       "--until", "scene:1", "--seconds", "20", "--dump-profile", "-"},
      out, err);
  ASSERT_EQ(code, 0) << err.str();
  std::string text = out.str();
  // The end line is the first line of the output and everything after its newline is the dump, so
  // the two are parsed separately.
  nlohmann::json end = nlohmann::json::parse(text.substr(0, text.find('\n')));
  EXPECT_EQ(end["sceneIndex"], 1) << text;
  nlohmann::json profile = nlohmann::json::parse(text.substr(text.find('\n') + 1));
  // For most of these keys presence is enough; the values of three are checked below.
  for (const char* key : {"AppShowGameOpen",
                          "ShowRateUsDialog",
                          "FirstTime",
                          "NewUpdate",
                          "SELECTEDCAR",
                          "FuelTime",
                          "DailyBonus",
                          "Controls",
                          "Difficulty",
                          "AccType",
                          "QUALITY",
                          "VOLUME",
                          "Currency",
                          "AWARDPOINTS",
                          "FUEL",
                          "FreeModeUnlock",
                          "ChallengeModeUnlock",
                          "AWARDSCOMPLETED",
                          "MartinRims",
                          "SportsRims",
                          "458Rims",
                          "MustangRims"}) {
    EXPECT_TRUE(profile.contains(key)) << key;
  }
  EXPECT_EQ(profile["FirstTime"]["value"], 1);
  EXPECT_EQ(profile["FUEL"]["value"], 10);
  EXPECT_EQ(profile["AppShowGameOpen"]["value"], 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
