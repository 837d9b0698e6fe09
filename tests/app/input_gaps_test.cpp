// Outside input the game once took without a word: a folder as a script, a replay that the
// command line would refuse, messages that copied a huge line whole, a race run with no race, a
// challenge run with no challenge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"
#include "app/lib/session_recording.h"
#include "app/lib/session_script.h"
#include "tests/engine/storage/storage_test_support.h"

namespace {

using overtake::Recording;

// On Linux a folder can be opened as an input stream and fails only when read, so without a check
// of its own it could pass for an empty file.
TEST(InputGapsTest, AFolderIsNeitherAScriptNorAReplay) {
  storage_test::ScratchDir dir;
  std::vector<std::string> errors;
  EXPECT_FALSE(overtake::LoadScript(dir.path().string(), {}, errors));
  // Fatal, since the next line indexes the first error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("is a folder"), std::string::npos) << errors[0];
  std::string error;
  EXPECT_FALSE(Recording::Load(dir.path().string(), error));
  EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

TEST(InputGapsTest, AHugeScriptLineIsQuotedShort) {
  std::vector<std::string> errors;
  // 10 << 20 is 10,485,760 characters, all on one line; the message about it must stay under 200
  // and mark the cut with dots.
  const std::string line = "at 0 " + std::string(10 << 20, 'x') + "\n";
  EXPECT_FALSE(overtake::ParseScript("s.txt", line, {}, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_LT(errors[0].size(), 200u);
  EXPECT_NE(errors[0].find("..."), std::string::npos) << errors[0];
}

std::string Replay(const std::string& body, const char* eol = "\n") {
  std::string text;
  std::istringstream lines("overtake-replay 1\nversion v\nseed 3\nclock 100\n" + body);
  for (std::string line; std::getline(lines, line);) text += line + eol;
  return text;
}

TEST(InputGapsTest, AReplayWithWindowsLineEndsReads) {
  std::string error;
  // The hexadecimal step is 1/60 s: 0x1.1111111111111 is about 1.0667, divided by 64 about
  // 0.016667. Written this way, the double keeps its exact bits.
  const auto replay = Recording::Parse(
      Replay("profile Currency=int:5\ne 1 press gasButton\nf 1 0x1.1111111111111p-6\n", "\r\n"),
      "r.replay", error);
  ASSERT_TRUE(replay) << error;
  // A carriage return left on the line would make this "v\r"; the preset and the control name
  // below would show the same.
  EXPECT_EQ(replay->version, "v");
  ASSERT_EQ(replay->profile.size(), 1u);
  EXPECT_EQ(replay->profile[0], "Currency=int:5");
  ASSERT_EQ(replay->events.size(), 1u);
  EXPECT_EQ(replay->events[0].control, "gasButton");
}

TEST(InputGapsTest, AReplayRefusesWhatTheCommandLineRefuses) {
  const char* bad[] = {"profile Currency=int:abc\n", "e 1 pointer 1 down nan inf\n",
                       "e 1 pointer 1 down 10 inf\n", "f 1 nan\n"};
  // Each body is a single bad line: text for an integer, a pointer position that is not finite, or
  // a frame time that is not a number.
  for (const char* body : bad) {
    std::string error;
    EXPECT_FALSE(Recording::Parse(Replay(body), "r.replay", error)) << body;
    // File and line together: the bad line follows the four header lines, so it is the fifth.
    EXPECT_NE(error.find("r.replay:5:"), std::string::npos) << error;
  }
  std::string error;
  // Written out by hand because the helper's header already has a valid seed.
  const std::string negativeSeed = "overtake-replay 1\nversion v\nseed -1\n";
  EXPECT_FALSE(Recording::Parse(negativeSeed, "r.replay", error));
  EXPECT_NE(error.find("seed"), std::string::npos) << error;
}

struct Output {
  int code = 0;
  std::string out, err;
};

// Runs the game with streams of its own, so several runs in one test do not mix their output, and
// hands back plain strings to search.
Output Play(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Output o;
  o.code = overtake::RunGame(args, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

TEST(InputGapsTest, AReplayPressesOnlyControlsTheGameHas) {
  storage_test::ScratchDir dir;
  const auto path = dir / "r.replay";
  // The header carries this build's own version, so a version difference cannot be the cause of
  // the refusal. Arguments are recorded one to a line, the flag and its value apart.
  std::ofstream(path) << "overtake-replay 1\nversion " << OVERTAKE_VERSION
                      << "\nseed 3\nclock 63900000000\narg --scene\narg 3\n"
                         "e 1 press noSuchButton\nf 1 0x1.1111111111111p-6\n";
  const Output o = Play({"--headless", "--replay", path.string()});
  // The same code as for a bad command line, though the fault is in the replay.
  EXPECT_EQ(o.code, 2) << o.err;
  EXPECT_NE(o.err.find("no object named 'noSuchButton'"), std::string::npos) << o.err;
}

TEST(InputGapsTest, ARaceRunOnAFreshProfileRacesTheFirstRace) {
  // The presets choose no race, so the run has to find one itself. Eight seconds with the gas held
  // is short enough that the race is still expected to be going at the end.
  const Output o =
      Play({"--headless", "--scene", "3", "--mode", "4", "--set", "GameplayTutorial=int:1",
            "--seconds", "8", "--hold-gas", "--dump-profile", "-"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.err.find("has no opponent"), std::string::npos) << o.err;
  EXPECT_NE(o.out.find("\"ended\":false"), std::string::npos) << o.out;
}

// Straight into a challenge run (--mode 2) a profile that never opened the challenge board had
// no challenge: an empty plate and no rule to play. It plays the first, as the board would
// offer; a challenge the profile holds is kept.
TEST(InputGapsTest, AChallengeRunOnAFreshProfilePlaysTheFirstChallenge) {
  struct Case {
    std::vector<std::string> preset;
    int challenge;
  };
  // With no number the run takes challenge 1; 7 is kept as it is; 99 is not accepted and falls
  // back to 1.
  const Case cases[] = {
      {{}, 1}, {{"--set", "ChallengeNumber=int:7"}, 7}, {{"--set", "ChallengeNumber=int:99"}, 1}};
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless",
                                     "--scene",
                                     "3",
                                     "--mode",
                                     "2",
                                     "--set",
                                     "GameplayTutorial=int:1",
                                     "--frames",
                                     "3",
                                     "--dump-profile",
                                     "-"};
    args.insert(args.end(), c.preset.begin(), c.preset.end());
    const Output o = Play(args);
    ASSERT_EQ(o.code, 0) << o.err;
    // The profile follows the summary line, hence the text after the first line break. Exceptions
    // are off, so bad JSON gives a discarded value; that contains no key, and the next check stops
    // the test and prints the output.
    auto profile = nlohmann::json::parse(o.out.substr(o.out.find('\n') + 1), nullptr, false);
    ASSERT_TRUE(profile.contains("ChallengeNumber")) << o.out;
    EXPECT_EQ(profile["ChallengeNumber"]["value"].get<int>(), c.challenge);
  }
}

}  // namespace
