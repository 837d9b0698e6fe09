/*
 * Checks that a recorded drive survives being saved, loaded and replayed. One test fills a
 * recording by hand and compares it after a trip through a file; two feed in damaged or foreign
 * text and expect a refusal that gives its reason. The last records a windowed session, replays it
 * headless and compares the complete output of both runs. Exact equality is used throughout,
 * because a small difference in a frame time or an input could make a replay drift from its
 * recording.
 */
#include "app/lib/session_recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/game_app.h"
#include "tests/support/gpu_leaks.h"

using engine::input::InputEvent;
using overtake::RecordedEvent;
using overtake::Recording;

namespace {

// The same name gives the same path throughout a process, so a test can call this again to remove
// a file it named earlier.
std::string Temp(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("overtake-" + std::to_string(getpid()) + "-" + name))
      .string();
}

TEST(RecordingTest, SavesAndLoadsEveryEventExactly) {
  Recording r;
  r.version = "1.2.3";
  // The largest unsigned 64-bit value: reading it back through a signed integer or a double would
  // not preserve it.
  r.seed = 18446744073709551615ull;
  r.clockSeconds = 63933587740;
  r.args = {"--scene", "3"};
  // The format is read line by line, so the newline and the backslash inside this value must be
  // escaped on saving and restored on loading.
  r.profile = {"Currency=int:1500", "VOLUME=float:0.1", "PLAYERNAME=string:two\nlines \\ slash"};
  r.frameDeltas = {1.0f / 60, 0.0171234f, 0.1f};
  // Events must be added in frame order, since a recording whose events go backwards is refused on
  // loading. Several may share a frame, and their order within it is kept.
  auto add = [&](long frame, RecordedEvent::Kind k, InputEvent in = {}, bool flag = false,
                 std::string control = {}, bool during = false) {
    RecordedEvent e;
    e.frame = frame;
    e.kind = k;
    e.input = std::move(in);
    e.flag = flag;
    e.control = std::move(control);
    e.duringFrame = during;
    r.events.push_back(e);
  };
  using K = RecordedEvent::Kind;
  add(1, K::Input, InputEvent::Key("left shift", true));
  add(1, K::Input, InputEvent::Pointer(2, engine::input::PointerPhase::Down, 640.25f, 0.1f));
  add(2, K::Focus, {}, false);
  add(2, K::Input, InputEvent::PadAxis("lefttrigger", -0.333f));
  add(2, K::Input, InputEvent::Acceleration({0.1f, -1.0f, 0.05f}));
  // The last argument sets duringFrame, which has to survive the file along with the control's
  // name.
  add(2, K::Press, {}, false, "gasButton", true);
  add(3, K::Pause, {}, true);
  add(3, K::Tap, {}, false, "nosButton", true);
  std::string path = Temp("roundtrip.replay");
  std::string error;
  ASSERT_TRUE(r.Save(path, error)) << error;
  auto back = Recording::Load(path, error);
  std::filesystem::remove(path);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->seed, r.seed);
  EXPECT_EQ(back->profile, r.profile);
  EXPECT_EQ(back->frameDeltas, r.frameDeltas) << "frame times come back bit for bit";
  // Stops the test on a wrong count, because the checks below index into the loaded events by
  // position.
  ASSERT_EQ(back->events.size(), r.events.size());
  EXPECT_EQ(back->events[0].input.name, "left shift");
  EXPECT_EQ(back->events[1].input.position.x, 640.25f);
  EXPECT_EQ(back->events[3].input.value, -0.333f);
  EXPECT_EQ(back->events[5].control, "gasButton");
  EXPECT_TRUE(back->events[5].duringFrame);
  EXPECT_TRUE(back->events[6].flag);
}

TEST(RecordingTest, DamagedOrForeignFilesAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "empty"},
      {"hello\n", "not a recorded drive"},
      {"overtake-replay 1\nversion 0.1.0\nf 2 0x1p-6\n", ":3: bad frame line"},
      {"overtake-replay 1\ne 1 key\n", ":2: bad key event"},
      {"overtake-replay 1\ne 1 teleport 3\n", "unknown event 'teleport'"},
      {"overtake-replay 1\nmystery\n", ":2: unknown line"},
  };
  for (const Case& c : cases) {
    std::string path = Temp("bad.replay");
    std::ofstream(path) << c.text;
    std::string error;
    EXPECT_FALSE(Recording::Load(path, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    std::filesystem::remove(path);
  }
}

TEST(RecordingTest, AReplayFromAnotherBuildIsRefused) {
  std::string path = Temp("old.replay");
  // The text is well formed, with one frame of 1/64 s, so the version is what the refusal has to
  // rest on.
  std::ofstream(path) << "overtake-replay 1\nversion 0.0.1\nseed 1\nf 1 0x1p-6\n";
  std::ostringstream out, err;
  EXPECT_EQ(overtake::RunGame({"--headless", "--replay", path}, out, err), 2);
  std::filesystem::remove(path);
  EXPECT_NE(err.str().find("recorded by version 0.0.1"), std::string::npos) << err.str();
}

TEST(RecordingTest, AWindowSessionRecordedWithItsScriptReplaysHeadlessToTheSameEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display: run through ./test.sh, which starts one";
  testing_support::IgnoreLeaksOfTheGraphicsDriver();
  std::string script = Temp("drive.txt"), replay = Temp("drive.replay");
  // The last release is at 0.7 s, inside the 60 recorded frames if they run at about 60 a second.
  std::ofstream(script)
      << "at 0.2 tap BoostButton\nat 0.4 press BoostButton\nat 0.7 release BoostButton\n";
  std::ostringstream out1, err1;
  ASSERT_EQ(overtake::RunGame({"--scene", "Showcase", "--script", script, "--frames", "60",
                               "--record", replay, "--profile", Temp("rec.db")},
                              out1, err1),
            0)
      << err1.str();
  std::ostringstream out2, err2;
  // Neither scene, script nor frame count is passed here: the replay file has to supply them all.
  ASSERT_EQ(overtake::RunGame({"--headless", "--replay", replay}, out2, err2), 0) << err2.str();
  EXPECT_EQ(out2.str(), out1.str());
  for (auto p : {script, replay, Temp("rec.db")}) std::filesystem::remove(p);
}

}  // namespace
