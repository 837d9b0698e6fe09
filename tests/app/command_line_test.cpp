/*
 * Feeds argument lists first to the parser alone and then to whole headless runs, and checks how a
 * good or a bad one ends. The parser tests read the returned options and error; the game tests
 * hand RunGame two string streams and read its exit code, the summary on one and the message on
 * the other. A refused command line is expected to exit with 2, an unknown scene or broken content
 * with 1. Files a test needs are made under the temporary folder with the process id in their
 * name, and removed before the run's results are checked.
 */
#include "app/lib/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/game_app.h"

using overtake::ParseCommandLine;

namespace {

TEST(CommandLineTest, UnderstandsEveryFlagInBothSpellings) {
  auto r =
      ParseCommandLine({"--headless", "--frames", "120", "--seed=42", "--scene", "3", "--mode=4",
                        "--profile", "/tmp/p.db", "--culture", "de-DE", "--seconds", "2.5",
                        "--frame-time", "0.02", "--window-size", "2400x1080"});
  // A fatal check: after a refused line the optionals below could be empty, and dereferencing them
  // would be undefined.
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(*r.options.frames, 120);
  EXPECT_EQ(*r.options.seed, 42u);
  EXPECT_EQ(r.options.scene, "3");
  EXPECT_EQ(*r.options.mode, 4);
  EXPECT_EQ(r.options.profilePath, "/tmp/p.db");
  EXPECT_EQ(r.options.culture, "de-DE");
  EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
  EXPECT_FLOAT_EQ(r.options.frameTime, 0.02f);
  EXPECT_EQ(r.options.windowWidth, 2400);
  EXPECT_EQ(r.options.windowHeight, 1080);
}

TEST(CommandLineTest, BadLinesNameTheFlag) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--fast"}, "--fast"},
      {{"--frames"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "0"}, "--frames"},
      {{"--mode", "7"}, "--mode"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--headless=yes"}, "--headless"},
      {{"-h"}, "-h"},
      {{"--window-size", "2400"}, "--window-size"},
      {{"--window-size", "100x100"}, "--window-size"},
      {{"--window-size", "x1080"}, "--window-size"},
  };
  // The rows cover an unknown flag, an absent value, text where a number belongs, numbers out of
  // range, a switch given a value, and malformed sizes. "100x100" is well formed, so it has to be
  // refused for its size alone.
  for (auto& c : cases) {
    auto r = ParseCommandLine(c.args);
    // An accepted line fails here too: searching an empty error for the flag gives npos.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

TEST(GameAppTest, HeadlessRunEndsWithItsSummaryLine) {
  std::ostringstream out, err;
  int code = overtake::RunGame({"--headless", "--frames", "30", "--seed", "5"}, out, err);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_NE(out.str().find("\"frames\":30"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\"seed\":5"), std::string::npos);
}

TEST(GameAppTest, UnknownFlagOrSceneExitsNonZeroWithAMessage) {
  std::ostringstream out, err;
  EXPECT_EQ(overtake::RunGame({"--colour", "red"}, out, err), 2);
  EXPECT_NE(err.str().find("--colour"), std::string::npos);
  // Fresh streams, so the first run's message cannot satisfy the check on the second.
  std::ostringstream out2, err2;
  // The scene name is well formed as an argument and fails later, when it is looked up, hence 1
  // rather than the 2 of a bad command line.
  EXPECT_EQ(overtake::RunGame({"--headless", "--scene", "Atlantis", "--frames", "1"}, out2, err2),
            1);
  EXPECT_NE(err2.str().find("Atlantis"), std::string::npos);
}

}  // namespace

namespace {

TEST(GameAppTest, BrokenContentStopsStartUpNamingFileAndField) {
  auto dir = std::filesystem::temp_directory_path() / ("overtake-data-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ifstream in(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    auto at = s.find("\"minimumSpeedForHighSpeed\"");
    ASSERT_NE(at, std::string::npos);
    // Inserting right after the colon turns "minimumSpeedForHighSpeed": v into
    // "minimumSpeedForHighSpeed": "fast", "x": v. The file stays valid JSON with the old number
    // under another key, so the complaint has to be about the field's type and not about syntax.
    s.replace(s.find(':', at) + 1, 0, " \"fast\", \"x\":");
    std::ofstream(dir / "tuning.json") << s;
  }
  std::ostringstream out, err;
  int code = overtake::RunGame({"--headless", "--frames", "1", "--data", dir.string()}, out, err);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.str().find("tuning.json"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("minimumSpeedForHighSpeed"), std::string::npos) << err.str();
}

TEST(GameAppTest, UnknownCultureIsABadCommandLine) {
  std::ostringstream out, err;
  EXPECT_EQ(overtake::RunGame({"--headless", "--culture", "xx-YY"}, out, err), 2);
  EXPECT_NE(err.str().find("de-DE"), std::string::npos) << "lists the known cultures";
}

}  // namespace

namespace {

TEST(GameAppTest, AProfileThatCannotBeSavedStopsTheGameNamingThePath) {
  auto blocker =
      std::filesystem::temp_directory_path() / ("overtake-file-" + std::to_string(getpid()));
  // A plain file stands where the profile's parent folder would be, so neither the folder nor
  // profile.db can be created. Unlike a read-only folder, this also holds when the tests run as
  // root.
  std::ofstream(blocker) << "a file, not a folder";
  std::string path = (blocker / "profile.db").string();
  std::ostringstream out, err;
  int code = overtake::RunGame({"--headless", "--frames", "1", "--profile", path}, out, err);
  std::filesystem::remove(blocker);
  EXPECT_NE(code, 0);
  EXPECT_NE(err.str().find(blocker.string()), std::string::npos) << err.str();
}

TEST(GameAppTest, AHeadlessRunWithoutAProfileLeavesNoFileBehind) {
  // A private temporary folder, so tests running side by side do not show up in it.
  auto tmp = std::filesystem::temp_directory_path() / ("overtake-tmp-" + std::to_string(getpid()));
  std::filesystem::create_directories(tmp);
  // Copied into a string before setenv, which may invalidate the pointer getenv returned. An unset
  // and an empty TMPDIR look the same from here on, and both are put back as unset.
  std::string oldTmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
  // On POSIX the standard library takes its temporary folder from TMPDIR, so the run's own
  // temporary files would land in this folder.
  setenv("TMPDIR", tmp.c_str(), 1);
  std::ostringstream out, err;
  int code = overtake::RunGame({"--headless", "--frames", "2"}, out, err);
  // Read before the folder is removed; the verdict is asserted after TMPDIR is restored, so a
  // failure does not leak the setting into later tests.
  bool empty = std::filesystem::is_empty(tmp);
  if (oldTmp.empty())
    unsetenv("TMPDIR");
  else
    setenv("TMPDIR", oldTmp.c_str(), 1);
  std::filesystem::remove_all(tmp);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_TRUE(empty);
}

}  // namespace
