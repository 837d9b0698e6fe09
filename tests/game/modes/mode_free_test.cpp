/*
 * Plays the free run in the real gameplay scene and watches its clock: when it ends the run, how
 * pause and slow motion change its pace, how it rounds, and that it stays hidden in another mode.
 * Each scene test goes through StartRun, then sets or reads freeModeLength, which counts down as
 * the time left, and steps the harness. The last test needs no scene and checks only how the
 * settings text is parsed.
 */
#include "game/modes/mode_free.h"

#include <gtest/gtest.h>

#include "content/modes/free_mode_settings.h"
#include "content/scene_registry.h"
#include "engine/content/content_error.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/audio_listener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/results/gui_pause_menu.h"
#include "tests/support/game_scene_test.h"

using namespace engine;
using game::GameplayHandler;
using game::Mode_Free;
using game::ProfileStore;
using game::TheRun;

namespace {

class FreeModeTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    ProfileStore::WriteInt("GameplayTutorial", 1);
  }
  // The mode goes into the profile before the scene loads, so that the scene starts with it. Each
  // call loads the scene anew and replaces mode_, so pointers taken from an earlier run must not
  // be used after it.
  void StartRun(int mode) {
    ProfileStore::WriteInt("GameMode", mode);
    h.engine().LoadSceneNow(3);
    mode_ = h.FindComponent<Mode_Free>("Mode_Free");
    ASSERT_NE(mode_, nullptr);
  }
  Mode_Free* mode_ = nullptr;
};

TEST_F(FreeModeTest, TheRunEndsItsLengthAfterTheCarIsPlacedStartSequenceIncluded) {
  StartRun(6);
  EXPECT_FLOAT_EQ(mode_->freeModeLength, content::FreeModeSettings::Load(
                                             std::string(OVERTAKE_DATA_DIR) + "/free_mode.json")
                                             .freeModeLength);
  // Shortened after the load to keep the test brief. 11.8 s leaves a little on the clock, and 0.4
  // s more carries it past 12.
  mode_->freeModeLength = 12.0f;
  h.Step(2);  // the car is placed, and the clock finds it
  EXPECT_EQ(mode_->freeModeTimer->text, "12");
  EXPECT_TRUE(mode_->freeModeTimer->gameObject().activeInHierarchy());
  h.StepSeconds(11.8);
  EXPECT_TRUE(TheRun().gameplay.gameStarted) << "the start sequence ran on the free run's clock";
  EXPECT_FALSE(TheRun().gameplay.gameOver);
  h.StepSeconds(0.4);
  EXPECT_TRUE(TheRun().gameplay.gameOver);
  EXPECT_EQ(mode_->freeModeTimer->text, "0");
}

TEST_F(FreeModeTest, PauseHoldsTheClockAndSlowMotionHalvesIt) {
  struct Case {
    const char* what;
    float expectedDrop;  // over one real second
  } cases[] = {{"running", 1.0f}, {"paused", 0.0f}, {"slow motion", 0.5f}};
  for (const Case& c : cases) {
    StartRun(6);
    h.StepSeconds(5.0);
    ui::Selectable* slowmo = h.Find("slowmoButton")->GetComponent<ui::Selectable>();
    // Wrapped in std::string to compare the characters; two const char pointers would compare
    // addresses.
    if (c.what == std::string("paused"))
      h.FindComponent<game::GUI_PauseMenu>("PauseMenu")->PauseGameButton();
    if (c.what == std::string("slow motion")) ui::EventSystem::PressVirtual(7, *slowmo);
    h.Step();  // the new time scale is in force from here
    float before = mode_->freeModeLength;
    // Steps real time, not scaled time: the paused case still advances a second here while its
    // clock loses nothing.
    h.StepSeconds(1.0);
    EXPECT_NEAR(before - mode_->freeModeLength, c.expectedDrop, 0.03f) << c.what;
    // The press on the button is held in static state, so it is cleared before the next run.
    ui::EventSystem::Reset();
  }
}

TEST_F(FreeModeTest, TheClockShowsWholeSecondsRounded) {
  StartRun(6);
  h.Step(2);
  struct Case {
    float left;
    // 59.5 reads 60 although a frame passes, so the text is written before that frame's time comes
    // off. Just below zero it reads 0, with no minus sign.
    const char* shown;
  } cases[] = {{240.0f, "240"}, {59.5f, "60"}, {2.49f, "2"}, {0.49f, "0"}, {-0.01f, "0"}};
  for (const Case& c : cases) {
    mode_->freeModeLength = c.left;
    h.Step();
    EXPECT_EQ(mode_->freeModeTimer->text, c.shown) << c.left;
  }
}

TEST_F(FreeModeTest, OtherModesHaveNoClockAndNoCountdown) {
  StartRun(1);
  // Taken through the component, which still holds its label when its own object is inactive.
  ui::Label* clock = mode_->freeModeTimer;
  h.StepSeconds(1.0);
  EXPECT_FALSE(mode_->gameObject().activeSelf());
  EXPECT_FALSE(clock->gameObject().activeInHierarchy());
  EXPECT_EQ(clock->text, "");
}

TEST(FreeModeSettingsTest, ABadFileNamesTheFileAndTheField) {
  // In order: a length that is too short, one of the wrong type, a missing length, a missing
  // section and an unknown key. The message must contain both the file name and the field.
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"free": {"freeModeLength": 5}})", "freeModeLength"},
      {R"({"free": {"freeModeLength": "long"}})", "freeModeLength"},
      {R"({"free": {}})", "freeModeLength"},
      {R"({})", "free"},
      {R"({"free": {"freeModeLength": 240, "laps": 2}})", "laps"},
  };
  for (const Case& c : cases) {
    try {
      content::FreeModeSettings::Parse(c.text, "free_mode.json");
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("free_mode.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // A valid length other than the 240 used above passes through unchanged.
  EXPECT_FLOAT_EQ(
      content::FreeModeSettings::Parse(R"({"free": {"freeModeLength": 90}})", "x").freeModeLength,
      90.0f);
}

}  // namespace
