#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"

namespace {

struct Output {
  int code = 0;
  std::string out, err;
};

Output Play(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Output o;
  o.code = overtake::RunGame(args, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

nlohmann::json EndLine(const Output& o) {
  EXPECT_EQ(o.code, 0) << o.err;
  return nlohmann::json::parse(o.out.substr(0, o.out.find('\n')));
}

std::vector<std::string> Drive(int mode, const std::string& seconds, const std::string& seed) {
  return {"--headless", "--scene", "3",           "--mode", std::to_string(mode),
          "--seconds",  seconds,   "--autopilot", "--seed", seed};
}

TEST(AutopilotRunTest, TheSameSeedDrivesTheSameRunAndLeavesTheSameProfile) {
  auto args = Drive(1, "40", "21");
  // A full tank: below full the refill clock stamps the wall clock's time in the profile. A run
  // that crashes and plays again spends a unit all the same, and that stamp is the one thing two
  // runs of the same seed cannot share.
  args.insert(args.begin(), {"--set", "FUEL=int:10"});
  args.insert(args.end(), {"--dump-profile", "-"});
  Output first = Play(args), second = Play(args);
  ASSERT_EQ(first.code, 0) << first.err;
  auto withoutClock = [](const std::string& out) {
    const size_t lineEnd = out.find('\n');
    nlohmann::json profile = nlohmann::json::parse(out.substr(lineEnd + 1));
    profile.erase("FuelTime");
    return out.substr(0, lineEnd) + "\n" + profile.dump(2);
  };
  EXPECT_EQ(withoutClock(first.out), withoutClock(second.out));
  // The profile follows the line: the arrow scheme the autopilot chose is in it.
  nlohmann::json profile = nlohmann::json::parse(first.out.substr(first.out.find('\n') + 1));
  EXPECT_EQ(profile["Controls"]["value"], 0);

  args[args.size() - 3] = "22";
  Output other = Play(args);
  EXPECT_NE(EndLine(first).dump(), EndLine(other).dump());
}

TEST(AutopilotRunTest, AMinuteOfEndlessScoresNearMissesAndDistance) {
  // Taken over three seeds together: the autopilot crashes now and then as a player does, and
  // a crash inside the minute is its right; holding the gas alone passes a car or two a minute
  // and crashes within half of one.
  int nearMisses = 0;
  double distance = 0.0, highSpeed = 0.0, score = 0.0;
  for (const char* seed : {"1", "2", "3"}) {
    nlohmann::json line = EndLine(Play(Drive(1, "60", seed)));
    SCOPED_TRACE(line.dump());
    nearMisses += line["nearMisses"].get<int>();
    distance += line["distance"].get<double>();
    highSpeed += line["highSpeedTotal"].get<double>();
    score += line["score"].get<double>();
  }
  EXPECT_GE(nearMisses, 12);
  EXPECT_GT(distance, 6.5);  // the busy road has it braking behind slow cars now and then
  EXPECT_GT(highSpeed, 90.0);
  EXPECT_GT(score, 3000.0);
}

TEST(AutopilotRunTest, APoliceChaseEndsCaughtOrCrashed) {
  for (const char* seed : {"4", "5"}) {
    auto args = Drive(3, "900", seed);
    args.insert(args.end(), {"--until", "gameover"});
    nlohmann::json line = EndLine(Play(args));
    SCOPED_TRACE(line.dump());
    EXPECT_TRUE(line["ended"].get<bool>());
    std::string outcome = line["outcome"];
    EXPECT_TRUE(outcome == "busted" || outcome == "crashed");
    EXPECT_LT(line["seconds"].get<double>(), 900.0);
  }
}

TEST(AutopilotRunTest, DoesNotGoWithARecordingOrAReplay) {
  for (auto extra : {std::vector<std::string>{"--record", "x.replay"},
                     std::vector<std::string>{"--headless", "--replay", "x.replay"}}) {
    std::vector<std::string> args = {"--autopilot"};
    args.insert(args.end(), extra.begin(), extra.end());
    Output o = Play(args);
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("--autopilot"), std::string::npos) << o.err;
  }
}

}  // namespace
