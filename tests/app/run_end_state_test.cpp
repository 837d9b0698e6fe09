#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/lib/game_app.h"
#include "tests/support/gpu_leaks.h"

namespace {

// Runs on a fresh profile; the first run's driving tutorial would pause it, so it is marked done.
nlohmann::json EndLine(std::vector<std::string> args, std::string* err = nullptr) {
  if (std::find(args.begin(), args.end(), "--replay") == args.end())
    args.insert(args.end(), {"--set", "GameplayTutorial=int:1"});
  std::ostringstream out, errors;
  int code = overtake::RunGame(args, out, errors);
  if (err) *err = errors.str();
  EXPECT_EQ(code, 0) << errors.str();
  std::string first = out.str().substr(0, out.str().find('\n'));
  return nlohmann::json::parse(first);
}

std::string Temp(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("overtake-end-" + std::to_string(getpid()) + name))
      .string();
}

// A seed whose held-gas drive is not held up behind a slower car of its lane.
TEST(RunEndStateTest, AHeldGasRunReportsItsStatisticsAsOneLine) {
  auto line = EndLine({"--headless", "--scene", "3", "--mode", "1", "--seconds", "20", "--hold-gas",
                       "--seed", "3"});
  EXPECT_EQ(line["mode"], 1);
  EXPECT_EQ(line["sceneIndex"], 3);
  EXPECT_EQ(line["car"], 0);
  EXPECT_DOUBLE_EQ(line["seconds"].get<double>(), 20.0);
  EXPECT_GT(line["topSpeed"].get<double>(), 150.0);
  EXPECT_GT(line["distance"].get<double>(), 0.4);
  EXPECT_GT(line["score"].get<double>(), 0.0);
  for (const char* key :
       {"nearMisses", "highSpeedTotal", "oppositeDirectionTotal", "ended", "outcome"})
    EXPECT_TRUE(line.contains(key)) << key;
}

TEST(RunEndStateTest, TheSameSeedGivesTheSameRun) {
  std::vector<std::string> args = {"--headless", "--scene", "3",          "--mode", "1",
                                   "--seconds",  "40",      "--hold-gas", "--seed", "5"};
  EXPECT_EQ(EndLine(args).dump(), EndLine(args).dump());
}

// On a stretch where the held car is not boxed in behind a slower car of its lane.
TEST(RunEndStateTest, LettingGoOfTheGasEndsSlowerThanHoldingIt) {
  std::string script = Temp("release.txt");
  std::ofstream(script) << "at 0 press gasButton\nat 8 release gasButton\nat 14 wait\n";
  auto released =
      EndLine({"--headless", "--scene", "3", "--mode", "6", "--script", script, "--seed", "1"});
  std::ofstream(script) << "at 0 press gasButton\nat 14 wait\n";
  auto held =
      EndLine({"--headless", "--scene", "3", "--mode", "6", "--script", script, "--seed", "1"});
  std::filesystem::remove(script);
  EXPECT_LT(released["distance"].get<double>(), held["distance"].get<double>());
}

// Gas held and two lanes over to the left, into the oncoming traffic: a crash within seconds.
// (Held gas alone in the start lane follows the fast lane's traffic and bumps along behind it.)
std::string IntoTheOncomingLanes() {
  std::string script = Temp("oncoming.txt");
  std::ofstream(script)
      << "at 0 press gasButton\nat 5 press leftButton\nat 5.5 release leftButton\n"
         "at 6 press leftButton\nat 6.5 release leftButton\n";
  return script;
}

TEST(RunEndStateTest, UntilGameOverStopsAtTheCrash) {
  const std::string script = IntoTheOncomingLanes();
  auto line = EndLine({"--headless", "--scene", "3", "--mode", "1", "--seconds", "600", "--script",
                       script, "--seed", "1", "--until", "gameover"});
  std::filesystem::remove(script);
  EXPECT_TRUE(line["ended"].get<bool>());
  EXPECT_EQ(line["outcome"], "crashed");
  EXPECT_LT(line["seconds"].get<double>(), 600.0);
}

TEST(RunEndStateTest, UntilResultsStopsOnceTheRunIsPaid) {
  const std::string script = IntoTheOncomingLanes();
  std::ostringstream out, errors;
  int code = overtake::RunGame(
      {"--headless", "--scene", "3", "--mode", "1", "--seconds", "600", "--script", script,
       "--seed", "1", "--until", "results", "--set", "Currency=int:100", "--set",
       "GameplayTutorial=int:1", "--dump-profile", "-"},
      out, errors);
  ASSERT_EQ(code, 0) << errors.str();
  std::string text = out.str();
  auto line = nlohmann::json::parse(text.substr(0, text.find('\n')));
  auto profile = nlohmann::json::parse(text.substr(text.find('\n') + 1));
  EXPECT_TRUE(line["ended"].get<bool>());
  EXPECT_EQ(line["outcome"], "crashed");
  // The crash, 2.5 s to the results, 1.5 s to the statistics, 2.5 s more to the payment.
  auto gameOver = EndLine({"--headless", "--scene", "3", "--mode", "1", "--seconds", "600",
                           "--script", script, "--seed", "1", "--until", "gameover"});
  std::filesystem::remove(script);
  EXPECT_NEAR(line["seconds"].get<double>() - gameOver["seconds"].get<double>(), 6.5, 0.1);
  int gained = profile["Currency"]["value"].get<int>() - 100;
  EXPECT_GT(gained, 0) << "the distance alone pays";
  EXPECT_EQ(profile["Stats_Tgold"]["value"].get<int>(), gained);
  EXPECT_EQ(profile["TEMPSCORE"]["value"].get<int>(),
            static_cast<int>(std::nearbyint(line["score"].get<double>() * 0.5)));
}

TEST(RunEndStateTest, ACarNobodyDrivesNeverGoesFasterThanItsRunningStart) {
  // Nobody touches the controls: the running start slows down, traffic bumps the car about,
  // and a car knocked backwards once rolled off the end of the road and kept falling.
  auto line =
      EndLine({"--headless", "--scene", "3", "--mode", "2", "--set", "ChallengeNumber=int:17",
               "--seed", "1", "--seconds", "580", "--until", "results"});
  EXPECT_LT(line["topSpeed"].get<double>(), 170.0) << "the running start is the fastest it went";
  // It coasts down from there: the challenge's 4 km are out of its reach. (Coasting between the
  // rows of slow cars it does pass some close by, and those near misses score.)
  EXPECT_LT(line["distance"].get<double>(), 4.0) << "an idle car does not drive on by itself";
}

TEST(RunEndStateTest, AWindowDriveRecordedReplaysHeadlessToTheSameEndLine) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display: run through ./test.sh, which starts one";
  testing_support::IgnoreLeaksOfTheGraphicsDriver();
  std::string script = Temp("weave.txt"), replay = Temp("weave.replay"), profile = Temp("w.db");
  std::ofstream(script)
      << "at 0 press gasButton\nat 5 press leftButton\nat 5.5 release leftButton\n"
         "at 6 key down left shift\nat 7 key up left shift\n";
  std::string err;
  auto recorded = EndLine({"--scene", "3", "--mode", "1", "--script", script, "--frames", "600",
                           "--record", replay, "--profile", profile},
                          &err);
  auto replayed = EndLine({"--headless", "--replay", replay});
  EXPECT_EQ(replayed.dump(), recorded.dump());
  for (auto p : {script, replay, profile}) std::filesystem::remove(p);
}

}  // namespace
