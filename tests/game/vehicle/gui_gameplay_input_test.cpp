#include "game/vehicle/gui_gameplay_input.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/widget.h"
#include "game/core/run_state.h"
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
    h.Load([&, scheme, acceleration](engine::Scene& s) {
      auto& panel = s.CreateObject("panel");
      std::map<std::string, engine::GameObject*> b;
      for (const char* name : kButtons) {
        b[name] = &s.CreateObject(name, &panel.transform());
        b[name]->transform().SetLocalPosition(kUnplaced);
      }
      auto& handle = s.CreateObject("handle", &b["steeringWheel"]->transform());
      auto& bar = b["steeringWheel"]->AddComponent<engine::ui::ScrollBar>();
      bar.handle = &handle.AddComponent<engine::ui::Widget>();
      bar.SetValueWithoutNotify(0.5f);
      auto& graphic = s.CreateObject("steeringWheelRotate", &handle.transform());

      input = &panel.AddComponent<GUIGameplayInput>();
      input->thisController = scheme;
      input->thisAcceleration = acceleration;
      input->steeringHelper = 2.0f;
      input->gasButton = b["gasButton"];
      input->brakeButton = b["brakeButton"];
      input->brakeButton02 = b["brakeButton02"];
      input->rightButton = b["rightButton"];
      input->leftButton = b["leftButton"];
      input->steeringWheel = b["steeringWheel"];
      input->steeringValue = &bar;
      input->steeringWheelRotate = &graphic.transform();
      input->rightButton_Auto = {1, 0, 0};
      input->leftButton_Auto = {2, 0, 0};
      input->gasButton_Auto = {3, 0, 0};
      input->brakeButton_Auto = {4, 0, 0};
      input->rightButton_Manual = {5, 0, 0};
      input->leftButton_Manual = {6, 0, 0};
      input->gasButton_Manual = {7, 0, 0};
      input->brakeButton_Manual = {8, 0, 0};
      input->gasButton_Manual_Tilt = {9, 0, 0};
      input->brakeButton_Manual_Tilt = {10, 0, 0};
      input->gasButton_Auto_Tilt = {11, 0, 0};
      input->brakeButton_Auto_Tilt = {12, 0, 0};
    });
    h.Step(1);
  }
  engine::GameObject& button(const char* name) { return *h.Find(name); }

  static constexpr Vec3 kUnplaced{-999, 0, 0};
  testing_support::SceneHarness h{0.02f};
  GUIGameplayInput* input = nullptr;
};

TEST_F(GUIGameplayInputTest, LaysOutOnceWithoutSidesBoostOrHorn) {
  struct Row {
    Controller scheme;
    Accel accel;
    const char* shown;                      // initials: g gas, b second brake, a arrows, w wheel
    float gas, brake, brake2, right, left;  // x of each place; -999 left where it was
  };
  const Row rows[] = {
      {Controller::Buttons, Accel::Manual, "ga", 7, 8, -999, 5, 6},
      {Controller::Buttons, Accel::Auto, "ba", -999, 4, 3, 1, 2},
      {Controller::Accelerometer, Accel::Manual, "g", -999, 10, 9, -999, -999},
      {Controller::Accelerometer, Accel::Auto, "b", -999, 12, 11, -999, -999},
      {Controller::Steering, Accel::Manual, "gw", -999, 8, 7, -999, -999},
      {Controller::Steering, Accel::Auto, "w", -999, 11, -999, -999, -999},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "scheme " << static_cast<int>(r.scheme) << " accel "
                                    << static_cast<int>(r.accel));
    Build(r.scheme, r.accel);
    std::string shown = r.shown;
    EXPECT_EQ(button("gasButton").activeSelf(), shown.find('g') != std::string::npos);
    EXPECT_EQ(button("brakeButton02").activeSelf(), shown.find('b') != std::string::npos);
    EXPECT_EQ(button("rightButton").activeSelf(), shown.find('a') != std::string::npos);
    EXPECT_EQ(button("leftButton").activeSelf(), shown.find('a') != std::string::npos);
    EXPECT_EQ(button("steeringWheel").activeSelf(), shown.find('w') != std::string::npos);
    EXPECT_TRUE(button("brakeButton").activeSelf());
    EXPECT_EQ(button("gasButton").transform().localPosition().x, r.gas);
    EXPECT_EQ(button("brakeButton").transform().localPosition().x, r.brake);
    EXPECT_EQ(button("brakeButton02").transform().localPosition().x, r.brake2);
    EXPECT_EQ(button("rightButton").transform().localPosition().x, r.right);
    EXPECT_EQ(button("leftButton").transform().localPosition().x, r.left);
  }
}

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
    Build(Controller::Buttons, c.accel);
    if (c.gas) input->GasPress();
    if (c.brake) input->BrakePress();
    h.Step(1);
    EXPECT_EQ(TheRun().controls.gasInput, c.gasInput);
    EXPECT_EQ(TheRun().controls.brakeInput, c.brakeInput);
  }
}

TEST_F(GUIGameplayInputTest, TiltFollowsTheHelperWithoutWaitingForTheRun) {
  Input::SetTiltSource(engine::input::TiltSource::Device);
  Input::Apply(InputEvent::Acceleration({-0.3f, -1.0f, 0.0f}));
  Build(Controller::Accelerometer, Accel::Auto);
  // First frame of the scene. Goal -0.3 × 2, a fifth of the way per 0.02 s frame.
  EXPECT_NEAR(TheRun().controls.steerInput, -0.12f, 1e-6);
  EXPECT_NEAR(input->steeringWheelRotate->localEulerAngles().z, 0.12f * 30.0f, 1e-3);
}

TEST_F(GUIGameplayInputTest, TheWheelSteersSofterAndDriftsBackSlowly) {
  Build(Controller::Steering, Accel::Auto);
  input->steeringValue->SetValue(1.0f);
  h.Step(1);
  // Goal (1 - 0.5) × 2 × 0.5 = 0.5, a tenth of the way; the wheel then moves 0.04 back.
  EXPECT_NEAR(TheRun().controls.steerInput, 0.05f, 1e-6);
  EXPECT_NEAR(input->steeringValue->value(), 0.96f, 1e-6);
  input->SteeringPress();
  h.Step(5);
  EXPECT_NEAR(input->steeringValue->value(), 0.96f, 1e-6) << "held";
}

TEST_F(GUIGameplayInputTest, ArrowsAndStartValuesMatchThePlayerCar) {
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
  EXPECT_NEAR(TheRun().controls.steerInput, 0.03f, 1e-6);
  input->LeftPress();
  h.Step(1);
  EXPECT_EQ(TheRun().controls.steerInput, 0.0f);
  input->HornPress();
  input->NosPress();
  EXPECT_TRUE(TheRun().controls.horn);
  EXPECT_TRUE(TheRun().controls.nos);
}

}  // namespace
