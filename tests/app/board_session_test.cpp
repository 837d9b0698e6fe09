// A whole menu-to-run session played from a script, as a player would: the hub, the mode board,
// the race list, a race on a highway drawn at random, its results, "Next Race" back to the race
// list, and the next race. The profile at the end holds what each step wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/lib/game_app.h"

namespace {

int Int(const nlohmann::json& profile, const char* key) {
  EXPECT_TRUE(profile.contains(key)) << key;
  return profile.contains(key) ? profile[key]["value"].get<int>() : -1;
}

TEST(BoardSessionTest, FromTheHubThroughARaceWonToTheNextRace) {
  // The first race's rival is the slowest: the autopilot's race is over within the first 65 s
  // for any seed, and its results' play-again ("Next Race") goes back to the menu by itself.
  std::string path = ::testing::TempDir() + "/board_session.txt";
  std::ofstream(path) << "at 0.5  tap PlayButton          # the hub's PLAY: the mode board\n"
                         "at 1    tap SelectRacing        # bought: straight to the races\n"
                         "at 1.5  tap SelectRace01\n"
                         "at 2    tap RaceContinueButton  # one fuel unit, a random highway\n"
                         "at 99.5 tap NotificationOkButton  # welcome back, 2 s in\n"
                         "at 100  tap SelectRace02        # back on the race list after the win\n"
                         "at 100.5 tap RaceContinueButton\n";
  std::ostringstream out, err;
  int code = overtake::RunGame({"--headless",
                                "--scene",
                                "1",
                                "--autopilot",
                                "--seed",
                                "3",
                                "--script",
                                path,
                                "--seconds",
                                "112",
                                "--set",
                                "RacingModeUnlock=int:1",
                                "--set",
                                "FUEL=int:10",
                                "--set",
                                "GameplayTutorial=int:1",
                                "--set",
                                "Info-Awards=int:1",
                                "--set",
                                "Info-AwardsRacing=int:1",
                                "--dump-profile",
                                "-"},
                               out, err);
  ASSERT_EQ(code, 0) << err.str();
  std::string text = out.str();
  nlohmann::json end = nlohmann::json::parse(text.substr(0, text.find('\n')));
  nlohmann::json profile = nlohmann::json::parse(text.substr(text.find('\n') + 1));
  SCOPED_TRACE(end.dump());

  // The second race is on the road.
  EXPECT_EQ(end["mode"], 4);
  int highway = end["sceneIndex"];
  EXPECT_TRUE(highway == 3 || highway == 4);
  EXPECT_EQ(end["outcome"], "running");

  EXPECT_EQ(Int(profile, "GameMode"), 4) << "the mode board";
  EXPECT_EQ(Int(profile, "RacingNext"), 0) << "the one-shot flag of the win, spent by the menu";
  EXPECT_EQ(Int(profile, "RaceSelected"), 2) << "the race list, second visit";
  EXPECT_EQ(Int(profile, "ENV1"), 1) << "the highway board";
  EXPECT_EQ(Int(profile, "SelectedModeIndex"), 1);
  EXPECT_EQ(Int(profile, "FUEL"), 8) << "one unit per race; Next Race spends none itself";
  EXPECT_TRUE(profile.contains("FuelTime")) << "stamped when the full tank was first used";
  EXPECT_EQ(Int(profile, "Race1Total"), 1);
  EXPECT_EQ(Int(profile, "Race1Win"), 1);
  EXPECT_EQ(Int(profile, "RaceRewards0"), 1) << "the first win's reward, paid";
  EXPECT_GE(Int(profile, "Currency"), 500);
  EXPECT_EQ(Int(profile, "Race2Total"), 1) << "the next race started";
}

}  // namespace
