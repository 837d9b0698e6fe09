/*
 * Plays short headless sessions and reads the costs reported in the JSON object on the first line
 * of output. Real times vary from machine to machine, so they are checked for sign and order,
 * while the frame count and simulated time are held to known values. One session leaves the flag
 * out to show that the costs are then absent, and another changes scene from a script.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/lib/game_app.h"

namespace {

TEST(FrameStatsTest, TheEndLineCarriesTheSessionsCostsOnlyWhenAskedFor) {
  std::ostringstream out, err;
  ASSERT_EQ(overtake::RunGame({"--headless", "--scene", "3", "--mode", "6", "--frames", "240",
                               "--hold-gas", "--seed", "3", "--frame-stats"},
                              out, err),
            0)
      << err.str();
  auto line = nlohmann::json::parse(out.str().substr(0, out.str().find('\n')));
  // Fatal, because indexing an absent key would insert a null and the conversions below would
  // throw.
  ASSERT_TRUE(line.contains("frameStats"));
  const auto& s = line["frameStats"];
  EXPECT_EQ(s["frames"], 240);
  // 240 frames in 4 s is a step of 1/60 s: simulated time follows the frames, not how fast the
  // machine ran them.
  EXPECT_NEAR(s["simulatedSeconds"].get<double>(), 4.0, 0.01);
  EXPECT_GT(s["frameMedianMs"].get<double>(), 0.0);
  // Median, 99th percentile and worst must come in this order on any machine; equal values are
  // allowed.
  EXPECT_LE(s["frameMedianMs"].get<double>(), s["frameP99Ms"].get<double>());
  EXPECT_LE(s["frameP99Ms"].get<double>(), s["frameWorstMs"].get<double>());
  EXPECT_GT(s["startupMs"].get<double>(), 0.0);
  EXPECT_GT(s["peakMemoryMB"].get<double>(), 1.0);

  std::ostringstream plain;
  ASSERT_EQ(overtake::RunGame({"--headless", "--scene", "3", "--frames", "10"}, plain, err), 0);
  EXPECT_FALSE(
      nlohmann::json::parse(plain.str().substr(0, plain.str().find('\n'))).contains("frameStats"));
}

// The continue into the hub as the player sees it: from the frame of the press to the end of the
// hub's first frame, which holds the scene's build and more.
TEST(FrameStatsTest, ASceneChangeIsTimedFromThePressToTheNewScenesFirstFrame) {
  std::string script = ::testing::TempDir() + "/frame_stats_continue.txt";
  // The press comes at 3 s and the session ends at 3.5 s, which leaves about 30 frames of 1/60 s
  // for the hub to load and show its first frame.
  std::ofstream(script) << "at 3 tap ContinueButton\n";
  std::ostringstream out, err;
  ASSERT_EQ(overtake::RunGame(
                {"--headless", "--scene", "FirstStart", "--set", "FirstTime=int:1", "--set",
                 "NewUpdate=int:1", "--script", script, "--seconds", "3.5", "--frame-stats"},
                out, err),
            0)
      << err.str();
  auto line = nlohmann::json::parse(out.str().substr(0, out.str().find('\n')));
  // Shows that the press did lead to the hub; otherwise the times below would not belong to this
  // change.
  EXPECT_EQ(line["sceneIndex"], 1) << out.str();
  const auto& s = line["frameStats"];
  EXPECT_GT(s["sceneChangeMs"].get<double>(), 0.0);
  EXPECT_GT(s["sceneChangeToFrameMs"].get<double>(), s["sceneChangeMs"].get<double>());
}

}  // namespace
