/*
 * Checks the kinematic car's input: where it puts its buttons, and how presses, tilt and the
 * steering wheel become gas, brake and steering in TheRun().controls. Build makes a scene with six
 * buttons and a wired GUIGameplayInput and runs one frame; the test then presses, steps and reads
 * the controls. BuildPlayerCarInput makes the same panel around a MyInputManager, so the two
 * layouts can be compared. Run state and Input are global and are reset around each test.
 */
#include "game/vehicle/gui_gameplay_input.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/widget.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"
#include "tests/support/scene_harness.h"

using engine::Vec3;
using engine::input::Input;
using engine::input::InputEvent;
using game::GUIGameplayInput;
using game::TheRun;

namespace {

using Controller = GUIGameplayInput::ControllerType;
using Accel = GUIGameplayInput::AccelrationType;

const char* const kButtons[] = {"gasButton",   "brakeButton", "brakeButton02",
                                "rightButton", "leftButton",  "steeringWheel"};

// The kinematic car's input with its six buttons, each first placed at the far top left so a
// layout that moves it shows.
class GUIGameplayInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    game::ResetRun();
  }

  void Build(Controller scheme, Accel acceleration) {
    // The input is fully wired inside the load callback, before its first frame, because that
    // frame already lays out the buttons and steers.
    h.Load([&, scheme, acceleration](engine::Scene& s) {
      auto& panel = s.CreateObject("panel");
      Buttons b = MakeButtons(s, panel);
      input = &panel.AddComponent<GUIGameplayInput>();
      input->thisController = scheme;
      input->thisAcceleration = acceleration;
      input->steeringHelper = 2.0f;
      input->gasButton = b.gas;
      input->brakeButton = b.brake;
      input->brakeButton02 = b.brake2;
      input->rightButton = b.right;
      input->leftButton = b.left;
      input->steeringWheel = b.wheel;
      input->steeringValue = b.bar;
      input->steeringWheelRotate = b.graphic;
      // Assigns just the ButtonPositions part of the component; its other fields keep the values
      // set above.
      static_cast<game::ButtonPositions&>(*input) = Positions();
    });
    // Tests count this frame: the tilt test reads its result without stepping again.
    h.Step(1);
  }
  // The player car's input on the same panel, pedals on the right.
  void BuildPlayerCarInput(Controller scheme, Accel acceleration) {
    h.Load([&, scheme, acceleration](engine::Scene& s) {
      auto& panel = s.CreateObject("panel");
      Buttons b = MakeButtons(s, panel);
      auto& m = panel.AddComponent<game::MyInputManager>();
      m.thisController = scheme;
      m.thisAcceleration = acceleration;
      m.thisDriveMode = game::DrivingMode::Right;
      m.gasButton = b.gas;
      m.brakeButton = b.brake;
      m.brakeButton02 = b.brake2;
      m.rightButton = b.right;
      m.leftButton = b.left;
      m.steeringWheel = b.wheel;
      m.steeringValue = b.bar;
      static_cast<game::ButtonPositions&>(m) = Positions();
    });
    h.Step(1);
  }
  struct Buttons {
    engine::GameObject *gas, *brake, *brake2, *right, *left, *wheel;
    engine::ui::ScrollBar* bar;
    engine::Transform* graphic;
  };
  static Buttons MakeButtons(engine::Scene& s, engine::GameObject& panel) {
    std::map<std::string, engine::GameObject*> b;
    for (const char* name : kButtons) {
      b[name] = &s.CreateObject(name, &panel.transform());
      // A button the layout does not move keeps x = -999, which matches none of the places 1 to
      // 14.
      b[name]->transform().SetLocalPosition(kUnplaced);
    }
    auto& handle = s.CreateObject("handle", &b["steeringWheel"]->transform());
    auto& bar = b["steeringWheel"]->AddComponent<engine::ui::ScrollBar>();
    bar.handle = &handle.AddComponent<engine::ui::Widget>();
    // 0.5 is the wheel's centre. Steering is measured from there, so the first frame goes
    // straight.
    bar.SetValueWithoutNotify(0.5f);
    auto& graphic = s.CreateObject("steeringWheelRotate", &handle.transform());
    return {b["gasButton"],
            b["brakeButton"],
            b["brakeButton02"],
            b["rightButton"],
            b["leftButton"],
            b["steeringWheel"],
            &bar,
            &graphic.transform()};
  }
  // Every place its own x, so a button's x tells which place it took.
  static game::ButtonPositions Positions() {
    game::ButtonPositions p;
    p.rightButton_Auto = {1, 0, 0};
    p.leftButton_Auto = {2, 0, 0};
    p.gasButton_Auto = {3, 0, 0};
    p.brakeButton_Auto = {4, 0, 0};
    p.rightButton_Manual = {5, 0, 0};
    p.leftButton_Manual = {6, 0, 0};
    p.gasButton_Manual = {7, 0, 0};
    p.brakeButton_Manual = {8, 0, 0};
    p.gasButton_Manual_Tilt = {9, 0, 0};
    p.brakeButton_Manual_Tilt = {10, 0, 0};
    p.gasButton_Auto_Tilt = {11, 0, 0};
    p.brakeButton_Auto_Tilt = {12, 0, 0};
    p.steeringWheel_Right = {13, 0, 0};
    p.steeringWheel_left = {14, 0, 0};
    return p;
  }
  engine::GameObject& button(const char* name) { return *h.Find(name); }

  static constexpr Vec3 kUnplaced{-999, 0, 0};
  testing_support::SceneHarness h{0.02f};
  // Set by Build; BuildPlayerCarInput does not touch it.
  GUIGameplayInput* input = nullptr;
};

// Where each of the six buttons ends up: shown or not, and its x.
using Placement = std::map<std::string, std::pair<bool, float>>;

// Both driving inputs lay out from one table: the kinematic car's input places and shows its
// buttons exactly as the player car's does on the right-hand side, in every scheme.
TEST_F(GUIGameplayInputTest, LaysOutByThePlayerCarsTableOnTheRight) {
  // Looks the buttons up by name on each call, so the kinematic car's result has to be saved
  // before the player car's scene is loaded.
  auto placement = [this] {
    Placement p;
    for (const char* name : kButtons)
      p[name] = {button(name).activeSelf(), button(name).transform().localPosition().x};
    return p;
  };
  for (Controller scheme : {Controller::Buttons, Controller::Accelerometer, Controller::Steering})
    for (Accel accel : {Accel::Manual, Accel::Auto}) {
      SCOPED_TRACE(testing::Message() << "scheme " << static_cast<int>(scheme) << " accel "
                                      << static_cast<int>(accel));
      Build(scheme, accel);
      const Placement kinematic = placement();
      EXPECT_TRUE(kinematic.at("brakeButton").first) << "the brake is always there";
      BuildPlayerCarInput(scheme, accel);
      EXPECT_EQ(kinematic, placement());
    }
}

// Gas and brake together give gas 0 and brake 1, and automatic gas gives way to the brake as well.
// MyInputManager differs: there the gas stays at 1 under braking.
TEST_F(GUIGameplayInputTest, BrakingAlwaysTakesTheGasAway) {
  struct Case {
    Accel accel;
    bool gas, brake;
    float gasInput, brakeInput;
  };
  const Case cases[] = {
      {Accel::Manual, false, false, 0, 0}, {Accel::Manual, true, false, 1, 0},
      {Accel::Manual, true, true, 0, 1},   {Accel::Auto, false, false, 1, 0},
      {Accel::Auto, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "accel " << static_cast<int>(c.accel) << " gas " << c.gas
                                    << " brake " << c.brake);
    // The cases send no releases. Building anew gives each of them an input with nothing pressed.
    Build(Controller::Buttons, c.accel);
    if (c.gas) input->GasPress();
    if (c.brake) input->BrakePress();
    h.Step(1);
    EXPECT_EQ(TheRun().controls.gasInput, c.gasInput);
    EXPECT_EQ(TheRun().controls.brakeInput, c.brakeInput);
  }
}

TEST_F(GUIGameplayInputTest, TiltFollowsTheHelperWithoutWaitingForTheRun) {
  // The tilt must be in place before Build, whose single step is the frame being measured.
  Input::SetTiltSource(engine::input::TiltSource::Device);
  Input::Apply(InputEvent::Acceleration({-0.3f, -1.0f, 0.0f}));
  Build(Controller::Accelerometer, Accel::Auto);
  // First frame of the scene. Goal -0.3 × 2, a fifth of the way per 0.02 s frame.
  EXPECT_NEAR(TheRun().controls.steerInput, -0.12f, 1e-6);
  // The graphic turns against the steering, 30 degrees for a full 1, so steering of -0.12 gives
  // +3.6 degrees.
  EXPECT_NEAR(input->steeringWheelRotate->localEulerAngles().z, 0.12f * 30.0f, 1e-3);
}

TEST_F(GUIGameplayInputTest, TheWheelSteersSofterAndDriftsBackSlowly) {
  Build(Controller::Steering, Accel::Auto);
  input->steeringValue->SetValue(1.0f);
  h.Step(1);
  // Goal (1 - 0.5) × 2 × 0.5 = 0.5, a tenth of the way; the wheel then moves 0.04 back.
  EXPECT_NEAR(TheRun().controls.steerInput, 0.05f, 1e-6);
  // 0.04 in a 0.02 s frame is 2 per second, a tenth of the player car's rate of 20.
  EXPECT_NEAR(input->steeringValue->value(), 0.96f, 1e-6);
  input->SteeringPress();
  // Left alone at that rate, the wheel would drop from 0.96 to 0.76 in these five frames.
  h.Step(5);
  EXPECT_NEAR(input->steeringValue->value(), 0.96f, 1e-6) << "held";
}

TEST_F(GUIGameplayInputTest, ArrowsAndStartValuesMatchThePlayerCar) {
  // Leftovers of an earlier run, which ResetRun has to clear before the input starts.
  TheRun().controls.gasInput = 1;
  TheRun().controls.steerInput = 0.4f;
  TheRun().controls.horn = true;
  TheRun().controls.nos = true;
  game::ResetRun();  // what the scene does as it loads
  Build(Controller::Buttons, Accel::Manual);
  EXPECT_EQ(TheRun().controls.gasInput, 0.0f);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f);
  EXPECT_FALSE(TheRun().controls.horn);
  EXPECT_FALSE(TheRun().controls.nos);
  input->RightPress();
  h.Step(1);
  // Helper 2 × 0.5 gives a goal of 1, and one frame closes 0.03 of the gap.
  EXPECT_NEAR(TheRun().controls.steerInput, 0.03f, 1e-6);
  // The right arrow is still held. The two cancel to exactly 0 in one frame, with no easing down
  // from 0.03.
  input->LeftPress();
  h.Step(1);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f);
  // Horn and boost go straight into the run's controls, so no frame is needed before the checks.
  input->HornPress();
  input->NosPress();
  EXPECT_TRUE(TheRun().controls.horn);
  EXPECT_TRUE(TheRun().controls.nos);
}

}  // namespace
