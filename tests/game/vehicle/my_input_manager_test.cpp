/*
 * Checks the player car's input: how pedals, arrows, tilt and the wheel become gas, brake and
 * steering, and how boost and slow motion use up their reserves. Build wires a MyInputManager to a
 * wheel, fill bars and sounds and runs one frame; a test then presses or sets run flags, steps,
 * and reads TheRun().controls. Whether the run has started, is over or is paused decides what an
 * input may do. Slow motion also changes Time::timeScale, so reserves drain by game time while
 * steps count real frames of 0.02 s.
 */
#include "game/vehicle/my_input_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/results/gui_pause_menu.h"
#include "tests/support/scene_harness.h"

using engine::Time;
using engine::input::Input;
using engine::input::InputEvent;
using game::GameplayHandler;
using game::MyInputManager;
using game::ProfileStore;
using game::TheRun;

namespace {

using Controller = MyInputManager::ControllerType;
using Accel = MyInputManager::AccelrationType;

// A driving input with the parts its rules touch: a wheel (scroll bar with a handle), the wheel
// graphic, both reserve bars and both looping sounds. Frames of 0.02 s, one fixed step each.
class MyInputManagerTest : public ::testing::Test {
 protected:
  // Run state, profile, input and time scale are global, so a test begins with an empty in-memory
  // profile and time at full speed.
  void SetUp() override {
    game::ResetRun();
    ProfileStore::OpenInMemory();
    Input::Reset();
    Time::timeScale = 1.0f;
  }
  void TearDown() override {
    // The pause tests end with the scale at 0, and a fixture that does not set it would inherit
    // stopped time.
    Time::timeScale = 1.0f;
    Input::Reset();
    ProfileStore::Close();
    game::ResetRun();
  }

  void Build(Controller scheme, Accel acceleration) {
    h.Load([&](engine::Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      auto& panel = s.CreateObject("controlsPanel", &canvas.transform());
      panel.AddComponent<engine::ui::Widget>().Stretch();
      auto& wheelObject = s.CreateObject("steeringWheel", &panel.transform());
      wheelObject.AddComponent<engine::ui::Widget>().sizeDelta = {360, 260};
      auto& handle = s.CreateObject("handle", &wheelObject.transform());
      auto& handleWidget = handle.AddComponent<engine::ui::Widget>();
      auto& graphic = s.CreateObject("steeringWheelRotate", &handle.transform());
      auto& bar = wheelObject.AddComponent<engine::ui::ScrollBar>();
      bar.handle = &handleWidget;
      bar.SetValueWithoutNotify(0.5f);
      auto& nosBar =
          s.CreateObject("nosFillbar", &panel.transform()).AddComponent<engine::ui::Sprite>();
      auto& slowBar =
          s.CreateObject("slowFillbar", &panel.transform()).AddComponent<engine::ui::Sprite>();

      input = &panel.AddComponent<MyInputManager>();
      input->thisController = scheme;
      input->thisAcceleration = acceleration;
      // With a helper of 2 the goals are easy to follow: 1 for a held arrow, and (value - 0.5) × 2
      // for the wheel.
      input->steeringHelper = 2.0f;
      input->steeringValue = &bar;
      input->steeringWheel = &wheelObject;
      input->steeringWheelRotate = &graphic.transform();
      input->nosFillbar = &nosBar;
      input->slowMoFillbar = &slowBar;
      input->nosSound =
          &s.CreateObject("nosSound").AddComponent<engine::AudioSource>("whoosh", true);
      input->slowmoSound =
          &s.CreateObject("slowmoSound").AddComponent<engine::AudioSource>("whoosh", true);
    });
    // Runs the first frame, so a test finds the layout done and automatic gas already at 1.
    h.Step(1);
  }

  testing_support::SceneHarness h{0.02f};
  MyInputManager* input = nullptr;
};

TEST_F(MyInputManagerTest, ANewRunStartsFromRestWithHalfABoostAndFullSlowMotion) {
  // Values from an earlier run, each different from the starting value checked below, so a field
  // that was not reset shows.
  TheRun().controls.steerInput = -0.7f;
  TheRun().controls.nosInput = 0.1f;
  TheRun().controls.slowmoInput = 0.2f;
  TheRun().controls.boostInput = 1;
  TheRun().controls.horn = true;
  TheRun().controls.nos = true;
  game::ResetRun();  // what the gameplay scene does as it loads
  Build(Controller::Buttons, Accel::Manual);
  EXPECT_EQ(TheRun().controls.gasInput, 0.0f);
  EXPECT_EQ(TheRun().controls.brakeInput, 0.0f);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f);
  EXPECT_FLOAT_EQ(TheRun().controls.nosInput, 0.5f);
  EXPECT_FLOAT_EQ(TheRun().controls.slowmoInput, 1.0f);
  EXPECT_EQ(TheRun().controls.boostInput, 0.0f);
  EXPECT_FALSE(TheRun().controls.horn);
  EXPECT_FALSE(TheRun().controls.nos);
}

TEST_F(MyInputManagerTest, TiltSensitivityIsTheStoredValuePlusOneOrFive) {
  Build(Controller::Buttons, Accel::Manual);
  // The fresh profile holds no sensitivity, so the fallback of 5 applies. The 0.25 stored below
  // gives 0.25 + 1 = 1.25.
  EXPECT_FLOAT_EQ(input->tiltSensitivity, 5.0f);
  // The settings screen writes it during the run; the next frame follows.
  ProfileStore::WriteFloat("TiltSensitivity", 0.25f);
  h.Step(1);
  EXPECT_FLOAT_EQ(input->tiltSensitivity, 1.25f);
}

// Automatic gas stays at 1 under braking, so code that reads these controls must expect gas and
// brake both at 1.
TEST_F(MyInputManagerTest, AutomaticDrivesOnWhileBrakingAndMarksTheBrakes) {
  Build(Controller::Buttons, Accel::Auto);
  EXPECT_EQ(TheRun().controls.gasInput, 1.0f);
  EXPECT_EQ(TheRun().controls.brakeInput, 0.0f);
  EXPECT_FALSE(game::TheRun().challenges.brakes);
  input->BrakePress();
  h.Step(1);
  EXPECT_EQ(TheRun().controls.gasInput, 1.0f);
  EXPECT_EQ(TheRun().controls.brakeInput, 1.0f);
  EXPECT_TRUE(TheRun().controls.brakeButtonbool);
  EXPECT_TRUE(game::TheRun().challenges.brakes);
  // The release clears brakeInput and brakeButtonbool but not challenges.brakes, which keeps its
  // mark once set.
  input->BrakeRelease();
  h.Step(1);
  EXPECT_EQ(TheRun().controls.brakeInput, 0.0f);
  EXPECT_FALSE(TheRun().controls.brakeButtonbool);
  EXPECT_TRUE(game::TheRun().challenges.brakes) << "the run used its brakes once";
}

TEST_F(MyInputManagerTest, ManualGasFollowsPedalBoostOrTheMinimumSpeed) {
  Build(Controller::Buttons, Accel::Manual);
  struct Case {
    bool gas, nos, slow, brake;
    float gasInput, brakeInput;
  };
  // Gas is 1 if the pedal, the boost or the minimum-speed flag asks for it. Braking alone gives no
  // gas, but it does not take the pedal's gas away either.
  const Case cases[] = {
      {false, false, false, false, 0, 0},  // rolling above the minimum speed: coasts
      {false, false, true, false, 1, 0},   // below it: kept rolling
      {true, false, false, false, 1, 0},
      {false, true, false, false, 1, 0},  // boost pulls the car on its own
      {false, false, false, true, 0, 1},
      {true, false, false, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gas " << c.gas << " nos " << c.nos << " slow " << c.slow
                                    << " brake " << c.brake);
    // Each case sends a press or a release for all three buttons, because one input serves the
    // whole loop and would keep earlier presses.
    c.gas ? input->GasPress() : input->GassRelease();
    c.nos ? input->NosPress() : input->NosRelease();
    c.brake ? input->BrakePress() : input->BrakeRelease();
    // The scene has no car to raise this flag, so the test sets it directly.
    TheRun().controls.gasinputCheck = c.slow;
    h.Step(1);
    EXPECT_EQ(TheRun().controls.gasInput, c.gasInput);
    EXPECT_EQ(TheRun().controls.brakeInput, c.brakeInput);
  }
}

TEST_F(MyInputManagerTest, ArrowsEaseTowardsHalfTheHelperAndSnapBackToStraight) {
  Build(Controller::Buttons, Accel::Manual);
  input->LeftPress();
  // The steering goes -0.03, then -0.0591, and reaches about -0.263 after ten frames.
  h.Step(10);
  // Each 0.02 s frame closes 0.03 of the gap to -1 (helper 2 × 0.5).
  EXPECT_NEAR(TheRun().controls.steerInput, -(1.0 - std::pow(0.97, 10)), 1e-5);
  // Opposite arrows cancel to exactly 0 in one frame, so the right arrow alone then starts from 0
  // and gives 0.03.
  input->RightPress();
  h.Step(1);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f) << "both arrows";
  input->LeftRelease();
  h.Step(1);
  EXPECT_NEAR(TheRun().controls.steerInput, 0.03f, 1e-6);
  input->RightRelease();
  h.Step(1);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f) << "no glide back";
  // The wheel graphic turns with the steering, -120 degrees at full right.
  input->RightPress();
  h.Step(1);
  // Angles are read back between 0 and 360, so a turn of -3.6 degrees shows as 356.4.
  EXPECT_NEAR(input->steeringWheelRotate->localEulerAngles().z, 360.0f - 0.03f * 120.0f, 1e-3);
}

// Tilt counts from gameStarted until gameOver; outside that the steering stays at 0 whatever the
// device reports. No sensitivity is stored, so the factor is 5.
TEST_F(MyInputManagerTest, TiltSteersOnlyWhileTheRunIsOn) {
  Build(Controller::Accelerometer, Accel::Manual);
  Input::SetTiltSource(engine::input::TiltSource::Device);
  Input::Apply(InputEvent::Acceleration({0.2f, -1.0f, 0.0f}));
  h.Step(3);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f) << "start sequence";
  TheRun().gameplay.gameStarted = true;
  h.Step(1);
  // Goal 0.2 × 5 × 2.5 = 2.5, a 0.3 step of the way there.
  EXPECT_NEAR(TheRun().controls.steerInput, 0.75f, 1e-5);
  // The 0.75 is dropped in a single frame, not eased out.
  TheRun().gameplay.gameOver = true;
  h.Step(1);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f) << "after the run";
}

TEST_F(MyInputManagerTest, TheWheelSpringsBackAtTwentyPerSecondUnlessHeld) {
  Build(Controller::Steering, Accel::Manual);
  input->SteeringPress();
  input->steeringValue->SetValue(1.0f);
  h.Step(2);
  EXPECT_FLOAT_EQ(input->steeringValue->value(), 1.0f) << "held";
  // The two held frames have already steered towards the wheel. Starting again from 0 makes the
  // next frame one step that can be worked out.
  TheRun().controls.steerInput = 0.0f;
  input->SteeringRelease();
  h.Step(1);
  // Steering reads the wheel before it springs: 0.2 of the way to 1; then 1 -> 0.6.
  EXPECT_NEAR(TheRun().controls.steerInput, 0.2f, 1e-6);
  EXPECT_NEAR(input->steeringValue->value(), 0.6f, 1e-6);
  // The wheel at 0.6 gives a goal of (0.6 - 0.5) × 2 = 0.2, where the steering already is. The
  // wheel then moves its last 0.1 and stops at 0.5, though a full step would be 20 × 0.02 = 0.4.
  h.Step(1);
  EXPECT_NEAR(TheRun().controls.steerInput, 0.2f, 1e-6);
  EXPECT_FLOAT_EQ(input->steeringValue->value(), 0.5f);
  // The centred wheel gives a goal of 0 and a fifth of the gap is closed: 0.2 × 0.8 = 0.16.
  h.Step(1);
  EXPECT_NEAR(TheRun().controls.steerInput, 0.16f, 1e-6);
}

TEST_F(MyInputManagerTest, BoostDrainsATenthPerGameSecondOnlyDuringTheRun) {
  Build(Controller::Buttons, Accel::Manual);
  input->NosPress();
  // A full second of held boost before the start uses nothing and sends no boostInput.
  h.Step(50);
  EXPECT_FLOAT_EQ(TheRun().controls.nosInput, 0.5f) << "not started";
  EXPECT_EQ(TheRun().controls.boostInput, 0.0f);
  TheRun().gameplay.gameStarted = true;
  // 50 frames × 0.02 s × 0.1 per second use 0.1 of the reserve.
  h.Step(50);
  EXPECT_NEAR(TheRun().controls.nosInput, 0.4f, 1e-4);
  EXPECT_EQ(TheRun().controls.boostInput, 1.0f);
  EXPECT_TRUE(input->nosSound->isPlaying());
  h.Step(1);
  // One frame uses 0.02 × 0.1 = 0.002, so a bar filled before the reserve is reduced reads that
  // much higher.
  EXPECT_NEAR(input->nosFillbar->fillAmount, TheRun().controls.nosInput + 0.002f, 1e-4)
      << "the bar shows the reserve before this frame's use";
  // Five game seconds of boost in a half reserve; an empty reserve still sends boostInput.
  h.Step(210);
  // 50 + 1 + 210 = 261 frames of boost have run, more than the 250 that empty a half reserve, so
  // the value must stop at exactly 0. The sound ends with the reserve, while boostInput stays 1
  // until the release.
  EXPECT_EQ(TheRun().controls.nosInput, 0.0f);
  EXPECT_EQ(TheRun().controls.boostInput, 1.0f);
  EXPECT_FALSE(input->nosSound->isPlaying());
  input->NosRelease();
  h.Step(1);
  EXPECT_EQ(TheRun().controls.boostInput, 0.0f);
}

TEST_F(MyInputManagerTest, SlowMotionHalvesTimeUntilItsReserveIsGone) {
  Build(Controller::Buttons, Accel::Manual);
  TheRun().gameplay.gameStarted = true;
  input->SlowMoPress();
  h.Step(1);
  // Slow motion uses half a reserve per game second. This first frame still ran at full speed and
  // took 0.02 × 0.5 = 0.01; at half speed a frame takes 0.005.
  EXPECT_FLOAT_EQ(TheRun().controls.slowmoInput, 0.99f);
  EXPECT_EQ(Time::timeScale, 0.5f);
  EXPECT_TRUE(input->slowmoSound->isPlaying());
  h.Step(50);  // 1 real second, half a game second
  // 50 frames × 0.005 = 0.25, taken from 0.99.
  EXPECT_NEAR(TheRun().controls.slowmoInput, 0.74f, 1e-4);
  // A full reserve lasts 2 game seconds, 4 real ones.
  h.Step(148);
  // 148 × 0.005 = 0.74 uses up the rest, give or take rounding, hence the tolerance.
  EXPECT_NEAR(TheRun().controls.slowmoInput, 0.0f, 1e-4);
  // Two more frames bring it to exactly 0. Time then returns to full speed although the button is
  // still held.
  h.Step(2);
  EXPECT_EQ(TheRun().controls.slowmoInput, 0.0f);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(input->slowmoSound->isPlaying());
}

TEST_F(MyInputManagerTest, ReleasingSlowMotionRestoresTimeUnlessPaused) {
  Build(Controller::Buttons, Accel::Manual);
  TheRun().gameplay.gameStarted = true;
  input->SlowMoPress();
  h.Step(5);
  input->SlowMoRelease();
  h.Step(1);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(input->slowmoSound->isPlaying());

  // The pause menu stops time; a release then must not start it again.
  input->SlowMoPress();
  h.Step(1);
  // Flag and stopped time are set together by hand, as no pause menu is built in this scene.
  game::TheRun().pause.gamePaused = true;
  Time::timeScale = 0.0f;
  input->SlowMoRelease();
  h.Step(3);
  EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(MyInputManagerTest, SlowMotionHeldThroughAPauseLeavesTimeStopped) {
  Build(Controller::Buttons, Accel::Manual);
  TheRun().gameplay.gameStarted = true;
  input->SlowMoPress();
  h.Step(1);
  game::TheRun().pause.gamePaused = true;
  Time::timeScale = 0.0f;
  // During the run a held button puts the scale at 0.5; in a pause it must leave the 0 alone, or
  // the game would move behind the menu.
  h.Step(3);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_FLOAT_EQ(TheRun().controls.slowmoInput, 0.99f) << "no game time passes in a pause";
}

TEST_F(MyInputManagerTest, ResetInputsClearsBoostAndTheDrivingValues) {
  Build(Controller::Buttons, Accel::Auto);
  input->NosPress();
  input->HornPress();
  input->RightPress();
  h.Step(5);
  // Makes sure there is steering to clear, or the check for 0 below would prove nothing.
  ASSERT_GT(TheRun().controls.steerInput, 0.0f);
  // A static call that works on the run's shared controls, not on one component. The checks come
  // before another step, because the next frame would set automatic gas back to 1.
  MyInputManager::ResetInputs();
  EXPECT_FALSE(TheRun().controls.nos);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f);
  EXPECT_EQ(TheRun().controls.gasInput, 0.0f);
  EXPECT_EQ(TheRun().controls.brakeInput, 0.0f);
  EXPECT_TRUE(TheRun().controls.horn) << "the horn is its button's";
}

TEST_F(MyInputManagerTest, AlignButtonsLaysOutAtOnceAndFinishesAFrameLater) {
  Build(Controller::Buttons, Accel::Manual);
  EXPECT_TRUE(TheRun().controls.buttonControls);
  EXPECT_TRUE(input->steeringWheel->activeSelf() == false);
  input->thisController = Controller::Steering;
  // The wheel and the three control flags change inside this call, while aligning() stays true
  // until the next frame has run.
  input->AlignButtons();
  EXPECT_TRUE(input->aligning());
  EXPECT_TRUE(input->steeringWheel->activeSelf());
  EXPECT_TRUE(TheRun().controls.steeringControls);
  EXPECT_FALSE(TheRun().controls.buttonControls);
  EXPECT_FALSE(TheRun().controls.accelerometerControls);
  h.Step(1);
  EXPECT_FALSE(input->aligning());
  // A panel switched off still takes the new layout.
  input->gameObject().SetActive(false);
  input->thisController = Controller::Accelerometer;
  input->AlignButtons();
  EXPECT_FALSE(input->steeringWheel->activeSelf());
  EXPECT_TRUE(TheRun().controls.accelerometerControls);
}

}  // namespace
