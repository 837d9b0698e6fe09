/*
 * Covers the script language that drives a session: reading text into timed lines, refusing bad
 * ones with a message, naming labelled pictures, and two whole runs through RunGame. The parser
 * tests start no game, because Check supplies the key names, object names and frame time that a
 * script is checked against. The two runs write a script into the test's temp directory and judge
 * the game by its exit code and its two output streams.
 */
#include "app/lib/session_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/lib/game_app.h"
#include "app/lib/script_player.h"

using overtake::ParseScript;
using overtake::ScriptCheck;
using overtake::ScriptLine;

namespace {

// The refusal cases below depend on what these lists leave out: brakePedal and F13 are missing on
// purpose. The frame time turns frame numbers into seconds, so at 0.02 s frame 100 stands at 2 s.
ScriptCheck Check() {
  ScriptCheck c;
  c.keys = {"left", "right", "left shift", "h"};
  c.objects = {"gasButton", "leftButton", "nosButton"};
  c.frameTime = 0.02f;
  return c;
}

TEST(SessionScriptTest, ReadsEveryKindOfLine) {
  std::vector<std::string> errors;
  auto script = ParseScript("drive.txt",
                            "# warm up\n"
                            "at 0 press gasButton\n"
                            "\n"
                            "frame 100 press leftButton   # 2 s at 50 Hz\n"
                            "at 2.5 release leftButton\n"
                            "at 3 key down LEFT SHIFT\n"
                            "at 3.5 key up left shift\n"
                            "at 4 tilt 0.4\n"
                            "at 5 tilt -0.2 0 -1\n"
                            "at 6 pause\nat 6.5 resume\nat 7 focus lost\nat 7 focus gained\n"
                            "at 9 tap nosButton\nat 12 wait\n",
                            Check(), errors);
  ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
  ASSERT_EQ(script->lines.size(), 13u);
  EXPECT_EQ(script->lines[1].atFrame, 100);
  EXPECT_EQ(script->lines[1].line, 4);
  EXPECT_EQ(script->lines[3].action, ScriptLine::Action::KeyDown);
  // The name keeps the script's capitals although Check lists the key in lower case, so the lookup
  // ignores case but does not rewrite what was typed.
  EXPECT_EQ(script->lines[3].name, "LEFT SHIFT");
  EXPECT_FLOAT_EQ(script->lines[6].tilt[2], -1.0f);
  // The end of a script is the time of its last line, here the wait at 12 s. A closing wait is
  // therefore how a script keeps the game running after its last action.
  EXPECT_DOUBLE_EQ(script->EndSeconds(0.02f), 12.0);
}

TEST(SessionScriptTest, ErrorsNameTheFileAndLineAndNothingRuns) {
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"at 1 press brakePedal", "no object named 'brakePedal'"},
      {"at x press gasButton", "not a time"},
      {"at -1 press gasButton", "not a time"},
      {"frame 1.5 press gasButton", "not a frame number"},
      {"soon press gasButton", "starts with 'at' or 'frame'"},
      {"at 1 key down F13", "not in the binding table"},
      {"at 1 key sideways left", "key down KEY"},
      {"at 1", "expected 'at SECONDS"},
      {"at 1 honk", "unknown action 'honk'"},
      {"at 1 jump high", "unknown action 'jump'"},
      {"at 1 tilt 9", "between -2 and 2"},
      {"at 1 pause now", "takes nothing more"},
      {"at 1 focus maybe", "focus lost"},
      {"at 1 screenshot ../garage", "screenshot [LABEL]"},
      {"at 1 screenshot the garage", "screenshot [LABEL]"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    auto script = ParseScript("s.txt", std::string("at 0 wait\n") + c.line + "\n", Check(), errors);
    EXPECT_FALSE(script) << c.line;
    ASSERT_EQ(errors.size(), 1u) << c.line;
    EXPECT_EQ(errors[0].rfind("s.txt:2: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
  std::vector<std::string> errors;
  // Two errors from one text show that the parser carries on after the first bad line instead of
  // stopping there.
  EXPECT_FALSE(ParseScript("s.txt", "at 5 wait\nat 4 wait\nframe 100 wait\n", Check(), errors));
  EXPECT_EQ(errors.size(), 2u) << "frame 100 is 2 s, also before the 5 s line";
}

TEST(SessionScriptTest, ScreenshotLabelsNameOnePictureOfEachMoment) {
  std::vector<std::string> errors;
  auto script = ParseScript("shots.txt", "at 1 screenshot\nat 2 screenshot garage-paint_2\n",
                            Check(), errors);
  ASSERT_TRUE(script) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(script->lines[0].name, "");
  EXPECT_EQ(script->lines[1].name, "garage-paint_2");
  struct Case {
    const char* path;
    const char* label;
    const char* picture;
  } cases[] = {
      {"/shots/run.png", "", "/shots/run.png"},
      {"/shots/run.png", "hub", "/shots/run-hub.png"},
      {"run.png", "garage", "run-garage.png"},
      {"/shots/run", "results", "/shots/run-results"},
  };
  // The label goes after a dash, before the extension: run.png with hub gives run-hub.png. Without
  // an extension it goes at the end, and an empty label leaves the path as it was.
  for (const Case& c : cases)
    EXPECT_EQ(overtake::LabelledScreenshotPath(c.path, c.label), c.picture) << c.label;
}

TEST(SessionScriptTest, ABadScriptStopsTheGameBeforeItStarts) {
  std::string path = ::testing::TempDir() + "/bad_script.txt";
  FILE* f = fopen(path.c_str(), "w");
  fputs("at 0 press NoSuchButton\n", f);
  // Closing flushes the buffered text to disk; RunGame opens the file by its path and could
  // otherwise find it empty.
  fclose(f);
  std::ostringstream out, err;
  // Exit code 2 marks a refused script, as against 0 for a finished run. The end line goes to out,
  // so an empty out shows that no run was reported.
  EXPECT_EQ(overtake::RunGame({"--headless", "--scene", "Showcase", "--script", path}, out, err),
            2);
  EXPECT_NE(err.str().find("bad_script.txt:1: no object named 'NoSuchButton'"), std::string::npos)
      << err.str();
  EXPECT_EQ(out.str(), "") << "nothing ran";
}

TEST(SessionScriptTest, AScriptedRunEndsWithItsScriptAndPressesRealButtons) {
  std::string path = ::testing::TempDir() + "/boost_script.txt";
  FILE* f = fopen(path.c_str(), "w");
  fputs("at 0.5 tap BoostButton\nat 1 tap BoostButton\nat 1.5 wait\n", f);
  fclose(f);
  std::ostringstream out, err;
  // No length is passed, so the script sets it: the last line is at 1.5 s, and 1.5 / 0.02 gives
  // the 75 frames expected below. A BoostButton missing from the scene would be refused as in the
  // test above, so code 0 also shows that the name was found.
  EXPECT_EQ(overtake::RunGame(
                {"--headless", "--scene", "Showcase", "--script", path, "--frame-time", "0.02"},
                out, err),
            0)
      << err.str();
  EXPECT_NE(out.str().find("\"frames\":75"), std::string::npos) << out.str();
}

}  // namespace
