// Whole headless runs driven by session scripts the way a desktop player drives: the keyboard,
// a pad and the mouse, each through the game's own input events.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/lib/game_app.h"

namespace {

// A free drive of 14 s on the first highway, seeded, with the tutorial done; `controls` is the
// stored scheme (0 buttons, 1 wheel, 2 tilt). It ends with the run's end line.
nlohmann::json Drive(const std::string& script, int controls = 0) {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("overtake-keyplay-" + std::to_string(getpid()) + ".txt"))
                         .string();
  // The phone held level: under tilt nothing but the keys or the pad steers.
  std::ofstream(path) << "at 0 tilt 0 -1 0\n" << script << "at 14 wait\n";
  std::ostringstream out, err;
  int code = overtake::RunGame(
      {"--headless", "--scene", "3", "--mode", "6", "--seed", "2", "--script", path, "--set",
       "GameplayTutorial=int:1", "--set", "Controls=int:" + std::to_string(controls)},
      out, err);
  std::filesystem::remove(path);
  EXPECT_EQ(code, 0) << err.str();
  std::string first = out.str().substr(0, out.str().find('\n'));
  return nlohmann::json::parse(first, nullptr, false);
}

double Oncoming(const nlohmann::json& line) { return line.value("oppositeDirectionTotal", 0.0); }

TEST(KeyPlayScriptTest, KeysAndAPadSteerInEveryScheme) {
  struct Case {
    const char* what;
    const char* script;
  };
  const Case cases[] = {
      {"left key", "at 5 key down Left\nat 8 key up Left\n"},
      {"a key", "at 5 key down a\nat 8 key up a\n"},
      {"pad stick", "at 5 pad axis leftx -1\nat 8 pad axis leftx 0\n"},
      {"pad d-pad", "at 5 pad down dpleft\nat 8 pad up dpleft\n"},
  };
  for (int scheme : {0, 1, 2}) {
    EXPECT_LT(Oncoming(Drive("", scheme)), 0.1) << "scheme " << scheme << " without input";
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", " << c.what);
      EXPECT_GT(Oncoming(Drive(c.script, scheme)), 0.5);
    }
  }
}

// Escape pauses and a second Escape resumes; the pad's start does the same and its B goes back
// from the pause page; the mouse and Enter press the buttons.
TEST(KeyPlayScriptTest, EscapeTogglesPauseAndThePadAndTheMouseDoAsWell) {
  const double free = Drive("").value("distance", 0.0);
  const double paused =
      Drive("at 8 key down Escape\nat 8.1 key up Escape\n").value("distance", 0.0);
  const double resumed = Drive(
                             "at 8 key down Escape\nat 8.1 key up Escape\n"
                             "at 9 key down Escape\nat 9.1 key up Escape\n")
                             .value("distance", 0.0);
  EXPECT_LT(paused, free * 0.75) << "a paused run stands still";
  EXPECT_GT(resumed, paused * 1.2) << "a second Escape lets it go on";
  EXPECT_LT(resumed, free);
  struct Case {
    const char* what;
    const char* script;  // pauses at 8 s, resumes at 9 s
  };
  const Case cases[] = {
      {"pad start twice",
       "at 8 pad down start\nat 8.1 pad up start\n"
       "at 9 pad down start\nat 9.1 pad up start\n"},
      {"pad start, then B",
       "at 8 pad down start\nat 8.1 pad up start\n"
       "at 9 pad down b\nat 9.1 pad up b\n"},
      {"mouse on the buttons", "at 8 click pauseButton\nat 9 click ResumeButton\n"},
      {"Escape, then Enter on RESUME",
       "at 8 key down Escape\nat 8.1 key up Escape\n"
       "at 9 key down Return\nat 9.1 key up Return\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Drive(c.script).value("distance", 0.0), resumed, resumed * 0.05);
  }
}

}  // namespace
