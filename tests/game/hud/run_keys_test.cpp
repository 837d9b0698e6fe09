// A run played from the keyboard and a pad, headless: Escape pauses and goes back, Enter and
// the arrows work the pause menu and the tutorial's pages, and the on-screen driving controls
// step back while keys or a pad drive.
#include <gtest/gtest.h>

#include "content/game_content.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/hud/gui_tutorial_gameplay.h"
#include "game/results/gui_pause_menu.h"
#include "game/vehicle/control_bindings.h"
#include "tests/support/game_scene_test.h"

using engine::input::InputEvent;
using game::ProfileStore;
using game::TheRun;

namespace {

// The run is handed over at 4.25 s; the tutorial opens 2 s later.
constexpr double kRunning = 5.0;
constexpr double kTutorialOpen = 6.8;

class RunKeysTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::input::Input::Reset();
    const auto& controls = content::GameContent::controls();
    game::ControlBindings::SetDefaults(controls.actions, controls.bindings);
    input.SetBindings(game::ControlBindings::Effective());
    h.engine().AddSystem(&input);
    ProfileStore::WriteInt("GameMode", 1);
  }
  void TearDown() override {
    h.engine().RemoveSystem(&input);
    engine::input::Input::Reset();
    GameSceneTest::TearDown();
  }
  void StartRun(bool tutorial = false) {
    if (!tutorial) ProfileStore::WriteInt("GameplayTutorial", 1);
    h.engine().LoadSceneNow(3);
    h.Step();
    menu = h.FindComponent<game::GUI_PauseMenu>("PauseMenu");
    ASSERT_NE(menu, nullptr);
  }
  // A key pressed and let go, a frame each.
  void Press(const char* key) {
    input.Queue(InputEvent::Key(key, true));
    h.Step();
    input.Queue(InputEvent::Key(key, false));
    h.Step();
  }
  bool Active(const char* name) {
    engine::GameObject* o = h.Find(name);
    return o && o->activeInHierarchy();
  }
  float Alpha(const char* name) { return h.Find(name)->GetComponent<engine::ui::Widget>()->alpha; }
  bool Ringed(const char* name) {
    auto* sprite = h.Find(name)->GetComponent<engine::ui::Sprite>();
    return sprite && sprite->ring.enabled;
  }

  engine::input::InputSystem input;
  game::GUI_PauseMenu* menu = nullptr;
};

TEST_F(RunKeysTest, EscapeTogglesPauseAndGoesBackThroughTheOptionsPage) {
  StartRun();
  h.StepSeconds(kRunning);
  Press("escape");
  EXPECT_TRUE(TheRun().pause.gamePaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
  Press("escape");
  h.StepSeconds(1.4);
  EXPECT_FALSE(TheRun().pause.gamePaused) << "a second Escape resumes";
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);

  // In the options page Escape comes back to the pause page first, storing the sliders.
  Press("escape");
  ASSERT_TRUE(engine::ui::EventSystem::Tap("OptionsButton"));
  ASSERT_TRUE(Active("OptionsPanel"));
  Press("escape");
  EXPECT_FALSE(Active("OptionsPanel"));
  EXPECT_TRUE(Active("PauseButtons"));
  EXPECT_TRUE(ProfileStore::Contains("VOLUME"));
  EXPECT_TRUE(TheRun().pause.gamePaused);
  // The pad's B goes back as well.
  input.Queue(InputEvent::PadButton("b", true));
  h.Step();
  input.Queue(InputEvent::PadButton("b", false));
  h.StepSeconds(1.4);
  EXPECT_FALSE(TheRun().pause.gamePaused);
}

TEST_F(RunKeysTest, EnterPressesTheDefaultAndTheArrowsMoveARingedFocus) {
  StartRun();
  h.StepSeconds(kRunning);
  Press("escape");
  h.StepSeconds(0.3);
  // Nothing focused: Enter presses the pause menu's default, RESUME.
  Press("return");
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f) << "resuming";
  h.StepSeconds(1.4);

  Press("escape");
  h.StepSeconds(0.3);
  // The first Down lands on RESUME, the next two go down to OPTIONS; the ring follows.
  for (int i = 0; i < 3; ++i) Press("down");
  EXPECT_TRUE(Ringed("OptionsButton"));
  EXPECT_FALSE(Ringed("ResumeButton"));
  EXPECT_TRUE(h.Find("OptionsButton")->GetComponent<engine::ui::Button>()->highlighted);
  Press("space");
  h.Step();
  EXPECT_TRUE(Active("OptionsPanel")) << "Space presses the focused button";
  EXPECT_FALSE(Ringed("OptionsButton")) << "the hidden button gives up its focus";

  // The mouse raises what it hovers over, without a ring.
  input.Queue(InputEvent::Pointer(0, engine::input::PointerPhase::Move, 1, 1));
  h.Step();
  engine::Vec2 back =
      h.Find("OptionsBackButton")->GetComponent<engine::ui::Widget>()->screenCenter();
  input.Queue(InputEvent::Pointer(0, engine::input::PointerPhase::Move, back.x, back.y));
  h.Step(2);
  EXPECT_TRUE(h.Find("OptionsBackButton")->GetComponent<engine::ui::Button>()->highlighted);
  EXPECT_FALSE(Ringed("OptionsBackButton"));
}

TEST_F(RunKeysTest, TheTutorialsPagesWorkWithKeys) {
  StartRun(true);
  h.StepSeconds(kTutorialOpen);
  auto* tutorial = h.FindComponent<game::GUI_TutorialGameplay>("TutorialGameplay");
  ASSERT_TRUE(tutorial->tutorial01->activeSelf());
  EXPECT_FALSE(h.Find("TutorialKeyStripText")->GetComponent<engine::ui::Label>()->text.empty());
  Press("escape");
  EXPECT_TRUE(tutorial->tutorial01->activeSelf()) << "the welcome page stays";
  Press("return");  // CONTINUE, the page's default
  ASSERT_TRUE(tutorial->tutorial02->activeSelf());
  // No default among the three cards: the first Enter shows the focus, the next presses it.
  Press("return");
  Press("right");
  Press("return");
  ASSERT_TRUE(tutorial->tutorial03->activeSelf());
  EXPECT_EQ(tutorial->counter, 2) << "the buttons card, right of the centre";
  Press("escape");
  EXPECT_TRUE(tutorial->tutorial02->activeSelf()) << "Escape goes back a page";
  EXPECT_TRUE(TheRun().pause.gamePaused) << "and does not let the run go";
  Press("tab");
  Press("return");
  ASSERT_TRUE(tutorial->tutorial03->activeSelf());
  Press("tab");
  Press("return");
  ASSERT_TRUE(tutorial->tutorial04->activeSelf());
  Press("return");  // LET'S DRIVE
  EXPECT_TRUE(ProfileStore::Contains("GameplayTutorial"));
  // With the pages gone the keys drive the lesson, and Escape brings no page back.
  h.StepSeconds(0.5);
  Press("escape");
  Press("down");
  EXPECT_FALSE(tutorial->tutorial03->activeSelf());
  EXPECT_FALSE(Ringed("gasButton")) << "no menu focus over the driving buttons";
}

TEST_F(RunKeysTest, KeysAndAPadFadeTheDrivingControlsAndATouchBringsThemBack) {
  StartRun();
  h.StepSeconds(kRunning);
  EXPECT_FLOAT_EQ(Alpha("DrivingControls"), 1.0f);
  input.Queue(InputEvent::Key("up", true));
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha("DrivingControls"), 0.0f) << "a key drives: the controls step back";
  input.Queue(InputEvent::Key("up", false));
  input.Queue(InputEvent::Pointer(4, engine::input::PointerPhase::Down, 640, 300));
  input.Queue(InputEvent::Pointer(4, engine::input::PointerPhase::Up, 640, 300));
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha("DrivingControls"), 1.0f) << "a touch brings them back";

  // A pad's stick hides them too, and steers the car.
  input.Queue(InputEvent::PadConnection(true));
  input.Queue(InputEvent::PadAxis("leftx", -1.0f));
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha("DrivingControls"), 0.0f);
  EXPECT_LT(TheRun().controls.steerInput, -0.9f);
}

}  // namespace
