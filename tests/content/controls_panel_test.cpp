/*
 * Runs the driving controls in a small scene and checks that fingers, keys, pad and tilt end up in
 * the handler's flags and in TheRun().controls. The fixture loads the shipped settings, gives
 * their bindings to the input system and their layout to the panel, and keeps the panel's
 * MyInputManager at hand. A test picks a scheme with Scheme(), sends fingers through EventSystem
 * or queues device events with Keys(), and steps the scene before reading results that are worked
 * out per step. Run state, profile, input and canvas size are shared by the whole process, so the
 * fixture sets them up anew for each test. The settings tests at the end need no scene and only
 * parse text.
 */
#include "content/gameplay/controls_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/vehicle/button_layout.h"
#include "game/vehicle/my_input_manager.h"
#include "tests/support/scene_harness.h"

using content::ControlsSettings;
using engine::Vec3;
using engine::input::InputEvent;
using engine::ui::EventSystem;
using game::MyInputManager;
using game::TheRun;

namespace {

using Controller = MyInputManager::ControllerType;
using Accel = MyInputManager::AccelrationType;
using Side = MyInputManager::DrivingMode;

const std::string kDataFile = std::string(OVERTAKE_DATA_DIR) + "/controls.json";
// Scene object names, looked up with Find(). The checks of touch size, screen bounds and overlap
// walk this list, so a new control is not covered by them until its name is added here.
const char* const kLaidOut[] = {"gasButton",   "brakeButton", "brakeButton02",
                                "rightButton", "leftButton",  "steeringWheel",
                                "nosButton",   "hornButton",  "slowmoButton"};

// A gameplay canvas at its reference size with the shipped controls on it, shown.
class ControlsPanelTest : public ::testing::Test {
 protected:
  // The shared state is cleared before the scene is built, so the components start from a fresh
  // run and not from what the previous test left.
  void SetUp() override {
    game::ResetRun();
    // The profile lives in memory, so settings written by a test, such as the pad dead zone, do
    // not reach a later one.
    game::ProfileStore::OpenInMemory();
    engine::input::Input::Reset();
    EventSystem::Reset();
    // At the reference size one screen pixel is one layout unit, which lets the tests compare
    // screen positions with layout values directly.
    engine::ui::Canvas::SetScreenSize({1280, 720});
    settings = ControlsSettings::Load(kDataFile);
    h.engine().AddSystem(&inputSystem);
    inputSystem.SetBindings(settings.bindings);
    h.Load([&](engine::Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      panel = content::BuildControlsPanel(s, canvas, settings);
    });
    h.Step(1);
    // Shows the panel at once instead of playing its fade, because a finger on an invisible
    // control is ignored and most tests here need to press something.
    panel.widget->alpha = 1.0f;
    input = panel.input;
  }
  void TearDown() override {
    EventSystem::Reset();
    // The engine was given the address of a member that is destroyed before the harness, as
    // members go in reverse order of declaration. It has to be taken out while both still exist.
    h.engine().RemoveSystem(&inputSystem);
    engine::input::Input::Reset();
    // The time scale is global, so it goes back to normal speed whatever the test did to it.
    engine::Time::timeScale = 1.0f;
    game::ProfileStore::Close();
    game::ResetRun();
  }

  // The three choices are plain fields, so AlignButtons() comes after them to show and place the
  // buttons. Positions must be read after this call, since it can move or hide a control.
  void Scheme(Controller c, Accel a, Side side) {
    input->thisController = c;
    input->thisAcceleration = a;
    input->thisDriveMode = side;
    input->AlignButtons();
    h.Step(1);
  }
  // The name must exist in the scene: the result of Find() is dereferenced without a check.
  engine::GameObject& object(const std::string& name) { return *h.Find(name); }
  // In screen pixels with y running down, the form in which the pointer calls take a position.
  engine::Vec2 centre(const std::string& name) {
    return object(name).GetComponent<engine::ui::Widget>()->screenCenter();
  }
  // Takes device events of every kind, not just keys. All events of one call are handled in the
  // same step, so a press and a release that must be seen apart need two calls.
  void Keys(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) inputSystem.Queue(e);
    h.Step(1);
  }

  testing_support::SceneHarness h{0.02f};
  engine::input::InputSystem inputSystem;
  ControlsSettings settings;
  content::ControlsPanel panel;
  // Borrowed from the panel built in SetUp(); the fixture does not own it.
  MyInputManager* input = nullptr;
};

TEST_F(ControlsPanelTest, StartsHiddenAndFadesInWithTheStartSequence) {
  ASSERT_NE(panel.fade, nullptr);
  // SetUp() has already shown the panel, so it is made invisible again before the touch and the
  // fade are tried.
  panel.widget->alpha = 0.0f;
  // A finger on the invisible pedal does nothing.
  engine::Vec2 gas = centre("gasButton");
  EventSystem::PointerDown(1, gas.x, gas.y);
  EXPECT_FALSE(input->gasBool);
  // The finger is lifted even though nothing took it, so no pointer stays down while the panel
  // fades in.
  EventSystem::PointerUp(1, gas.x, gas.y);
  panel.fade->PlayForward();
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(panel.widget->alpha, 1.0f);
  // The handler sits on the same object as the widget that fades.
  EXPECT_EQ(&input->gameObject(), &panel.widget->gameObject());
}

TEST_F(ControlsPanelTest, EveryButtonIsARealTouchTarget) {
  for (const char* name : kLaidOut) {
    SCOPED_TRACE(name);
    engine::GameObject* o = h.Find(name);
    ASSERT_NE(o, nullptr);
    // Asked for by the type Selectable, so one check serves the buttons and the steering wheel,
    // which is a ScrollBar.
    ASSERT_NE(o->GetComponent<engine::ui::Selectable>(), nullptr);
    engine::ui::Rect r = o->GetComponent<engine::ui::Widget>()->screenRect();
    // Pixels equal layout units here, so each control must be at least 48 units wide and high,
    // whichever scheme shows it.
    EXPECT_GE(r.width, 48.0f);
    EXPECT_GE(r.height, 48.0f);
  }
  EXPECT_NE(h.Find("steeringWheelRotate"), nullptr);
}

TEST_F(ControlsPanelTest, FingersPressAndReleaseTheHandlers) {
  // The state to read differs by control: most set a flag on the input manager, while horn and nos
  // are read from the run's controls. A function per case hides that difference from the loop.
  struct Case {
    const char* button;
    Controller scheme;
    Accel accel;
    std::function<bool(MyInputManager&)> held;
  };
  // Each button is paired with a scheme that shows it to a finger. The gas pedal needs manual
  // acceleration, brakeButton02 appears only with tilt and automatic acceleration, and the wheel
  // only with steering. Both brake buttons set the same brakeBool.
  const Case cases[] = {
      {"gasButton", Controller::Buttons, Accel::Manual,
       [](MyInputManager& m) { return m.gasBool; }},
      {"brakeButton", Controller::Buttons, Accel::Manual,
       [](MyInputManager& m) { return m.brakeBool; }},
      {"brakeButton02", Controller::Accelerometer, Accel::Auto,
       [](MyInputManager& m) { return m.brakeBool; }},
      {"leftButton", Controller::Buttons, Accel::Auto,
       [](MyInputManager& m) { return m.leftBool; }},
      {"rightButton", Controller::Buttons, Accel::Auto,
       [](MyInputManager& m) { return m.rightBool; }},
      {"steeringWheel", Controller::Steering, Accel::Auto,
       [](MyInputManager& m) { return m.steeringBool; }},
      {"slowmoButton", Controller::Buttons, Accel::Auto,
       [](MyInputManager& m) { return m.slowmoBool; }},
      {"hornButton", Controller::Buttons, Accel::Auto,
       [](MyInputManager&) { return TheRun().controls.horn; }},
      {"nosButton", Controller::Buttons, Accel::Auto,
       [](MyInputManager&) { return TheRun().controls.nos; }},
  };
  int finger = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Scheme(c.scheme, c.accel, Side::Right);
    // Read after Scheme(), which may have moved the button.
    engine::Vec2 at = centre(c.button);
    EventSystem::PointerDown(finger, at.x, at.y);
    EXPECT_TRUE(c.held(*input));
    EventSystem::PointerUp(finger, at.x, at.y);
    EXPECT_FALSE(c.held(*input));
    // A new pointer id for each case keeps it apart from the finger of the case before.
    ++finger;
  }
}

TEST_F(ControlsPanelTest, KeysAndPadsPressTheSameButtons) {
  struct Case {
    // The release is a whole event of its own, because an axis lets go by returning to 0 while a
    // key or button sends false.
    InputEvent down, up;
    std::function<bool(MyInputManager&)> held;
  };
  auto key = [](const char* k, std::function<bool(MyInputManager&)> held) {
    return Case{InputEvent::Key(k, true), InputEvent::Key(k, false), std::move(held)};
  };
  auto gas = [](MyInputManager& m) { return m.gasBool; };
  auto brake = [](MyInputManager& m) { return m.brakeBool; };
  auto left = [](MyInputManager& m) { return m.leftBool; };
  auto right = [](MyInputManager& m) { return m.rightBool; };
  // Several inputs may share one button, as up, w and the right trigger do for gas. The trigger is
  // pulled to 0.9 because a lighter pull does not count as pressed: the dead zone test below sends
  // 0.575 and expects gasBool to stay false.
  const Case cases[] = {
      key("up", gas),
      key("w", gas),
      key("down", brake),
      key("s", brake),
      key("space", brake),
      key("left", left),
      key("a", left),
      key("right", right),
      key("d", right),
      key("left shift", [](MyInputManager&) { return TheRun().controls.nos; }),
      key("h", [](MyInputManager&) { return TheRun().controls.horn; }),
      key("e", [](MyInputManager& m) { return m.slowmoBool; }),
      {InputEvent::PadAxis("righttrigger", 0.9f), InputEvent::PadAxis("righttrigger", 0.0f), gas},
      {InputEvent::PadButton("dpleft", true), InputEvent::PadButton("dpleft", false), left},
      {InputEvent::PadButton("dpright", true), InputEvent::PadButton("dpright", false), right},
      {InputEvent::PadButton("x", true), InputEvent::PadButton("x", false),
       [](MyInputManager&) { return TheRun().controls.horn; }},
  };
  // Connects the pad before the table reaches the pad events.
  Keys({InputEvent::PadConnection(true)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.down.name);
    // Press and release go in separate steps, otherwise the button would already be up again when
    // the flag is read.
    Keys({c.down});
    EXPECT_TRUE(c.held(*input));
    Keys({c.up});
    EXPECT_FALSE(c.held(*input));
  }
  // The pedal held by a key drives the car like a finger would.
  Keys({InputEvent::Key("w", true)});
  EXPECT_EQ(TheRun().controls.gasInput, 1.0f);
}

// Holding an arrow key steers the way it says in every scheme; letting go straightens the car.
TEST_F(ControlsPanelTest, ArrowKeysSteerInEveryScheme) {
  TheRun().gameplay.gameStarted = true;
  auto* wheel = object("steeringWheel").GetComponent<engine::ui::ScrollBar>();
  for (Controller scheme : {Controller::Buttons, Controller::Steering, Controller::Accelerometer}) {
    // One arrow and one letter, one for each direction, so both sets of keys and both sides are
    // tried in each scheme.
    for (const char* key : {"left", "d"}) {
      SCOPED_TRACE(testing::Message() << "scheme " << static_cast<int>(scheme) << " " << key);
      // Multiplying by the side lets one comparison serve both directions: a steer of -0.6 to the
      // left becomes 0.6 and passes the check for more than 0.4.
      const float side = std::string(key) == "left" ? -1.0f : 1.0f;
      Scheme(scheme, Accel::Auto, Side::Right);
      Keys({InputEvent::Key(key, true)});
      h.Step(40);
      EXPECT_GT(TheRun().controls.steerInput * side, 0.4f);
      // The wheel's value is 0.5 when centred. Turned left to 0.3, for example, it gives (0.3 -
      // 0.5) * -1 = 0.2, which passes.
      if (scheme == Controller::Steering) {
        // The on-screen wheel turns with the keys.
        EXPECT_GT((wheel->value() - 0.5f) * side, 0.1f);
      }
      Keys({InputEvent::Key(key, false)});
      h.Step(30);
      // A small tolerance, since the steering eases back over the steps and need not land exactly
      // on 0.
      EXPECT_NEAR(TheRun().controls.steerInput, 0.0f, 0.02f);
    }
  }
}

// A pad that is played with drives by its stick and triggers, part way and past a dead zone
// the player sets; a touch gives the tilt back.
TEST_F(ControlsPanelTest, APadDrivesByItsStickAndTriggersPastItsDeadZone) {
  TheRun().gameplay.gameStarted = true;
  Scheme(Controller::Buttons, Accel::Manual, Side::Right);
  Keys({InputEvent::PadConnection(true), InputEvent::PadAxis("leftx", 0.1f)});
  h.Step(30);
  // The stick's 0.1 lies inside the default dead zone, so the result must be exactly 0 and not
  // merely small.
  EXPECT_FLOAT_EQ(TheRun().controls.steerInput, 0.0f) << "a resting stick is no input";
  // The default dead zone is 0.15 of the travel and the sensitivity 1.
  Keys({InputEvent::PadAxis("leftx", -0.575f), InputEvent::PadAxis("righttrigger", 0.575f)});
  h.Step(60);
  // The travel past the dead zone is stretched over the full range: (0.575 - 0.15) / (1 - 0.15) =
  // 0.5. The stick keeps its sign, and the trigger follows the same rule.
  EXPECT_NEAR(TheRun().controls.steerInput, -0.5f, 0.01f);
  EXPECT_NEAR(TheRun().controls.gasInput, 0.5f, 0.01f);
  EXPECT_FALSE(input->gasBool) << "a half-pressed trigger is no pressed pedal";
  // No dead zone and the highest sensitivity: half the stick steers three quarters.
  game::ProfileStore::WriteFloat("PadDeadZone", 0.0f);
  // The stored 1 is the top of the setting and not the factor itself. With no dead zone, 0.5 of
  // the stick comes out as 0.75, which is a factor of 1.5.
  game::ProfileStore::WriteFloat("PadSteerSensitivity", 1.0f);
  // Nothing is rebuilt or realigned after the two writes, so the running handler has to pick up
  // the new settings by itself.
  Keys({InputEvent::PadAxis("leftx", 0.5f), InputEvent::PadAxis("lefttrigger", 0.4f)});
  h.Step(60);
  EXPECT_NEAR(TheRun().controls.steerInput, 0.75f, 0.01f);
  // The trigger passes through unchanged at 0.4: steering sensitivity does not apply to the
  // pedals.
  EXPECT_NEAR(TheRun().controls.brakeInput, 0.4f, 0.01f);

  // Under tilt, the pad holds the car straight whatever the phone says, until a touch.
  Scheme(Controller::Accelerometer, Accel::Auto, Side::Right);
  // The phone leans to the right while the stick reports its centre in the same step. The stick
  // has to win, or the car would drift right.
  Keys({InputEvent::Acceleration({0.3f, -0.95f, 0.0f}), InputEvent::PadAxis("leftx", 0.0f)});
  h.Step(30);
  EXPECT_NEAR(TheRun().controls.steerInput, 0.0f, 0.01f);
  // A tap that begins and ends within one step is enough to hand the steering back.
  Keys({InputEvent::Pointer(3, engine::input::PointerPhase::Down, 640, 200),
        InputEvent::Pointer(3, engine::input::PointerPhase::Up, 640, 200)});
  h.Step(30);
  // No new acceleration event was sent, so this relies on the earlier reading of 0.3 still being
  // held.
  EXPECT_GT(TheRun().controls.steerInput, 0.5f) << "the tilt steers again";
}

TEST_F(ControlsPanelTest, EveryLayoutRowShowsAndPlacesItsButtons) {
  const auto& l = settings.layout;
  struct Row {
    Controller scheme;
    Accel accel;
    Side side;
    const char* shown;  // g gas, b second brake, a arrows, w wheel
    // The places taken; a button not listed keeps its place.
    std::vector<std::pair<const char*, Vec3>> places;
  };
  // All twelve combinations of scheme, acceleration and side. A layout field's name does not tell
  // which button uses it: with buttons, manual acceleration and the left side, the pedals and
  // arrows trade places, so gas stands at rightButton_Manual. With tilt the side makes no
  // difference to the pedals, and brakeButton02 takes the gas place under automatic acceleration.
  const Row rows[] = {
      {Controller::Buttons,
       Accel::Manual,
       Side::Right,
       "ga",
       {{"gasButton", l.gasButton_Manual},
        {"brakeButton", l.brakeButton_Manual},
        {"rightButton", l.rightButton_Manual},
        {"leftButton", l.leftButton_Manual}}},
      {Controller::Buttons,
       Accel::Manual,
       Side::Left,
       "ga",
       {{"gasButton", l.rightButton_Manual},
        {"brakeButton", l.leftButton_Manual},
        {"rightButton", l.gasButton_Manual},
        {"leftButton", l.brakeButton_Manual}}},
      {Controller::Buttons,
       Accel::Auto,
       Side::Right,
       "a",
       {{"brakeButton", l.brakeButton_Auto},
        {"rightButton", l.rightButton_Auto},
        {"leftButton", l.leftButton_Auto}}},
      {Controller::Buttons,
       Accel::Auto,
       Side::Left,
       "a",
       {{"brakeButton", l.brakeButton_Auto},
        {"rightButton", l.gasButton_Manual},
        {"leftButton", l.leftButton_Manual}}},
      {Controller::Accelerometer,
       Accel::Manual,
       Side::Right,
       "g",
       {{"gasButton", l.gasButton_Manual_Tilt}, {"brakeButton", l.brakeButton_Manual_Tilt}}},
      {Controller::Accelerometer,
       Accel::Manual,
       Side::Left,
       "g",
       {{"gasButton", l.gasButton_Manual_Tilt}, {"brakeButton", l.brakeButton_Manual_Tilt}}},
      {Controller::Accelerometer,
       Accel::Auto,
       Side::Right,
       "b",
       {{"brakeButton02", l.gasButton_Auto_Tilt}, {"brakeButton", l.brakeButton_Auto_Tilt}}},
      {Controller::Accelerometer,
       Accel::Auto,
       Side::Left,
       "b",
       {{"brakeButton02", l.gasButton_Auto_Tilt}, {"brakeButton", l.brakeButton_Auto_Tilt}}},
      {Controller::Steering,
       Accel::Manual,
       Side::Right,
       "gw",
       {{"gasButton", l.gasButton_Manual},
        {"brakeButton", l.brakeButton_Manual},
        {"steeringWheel", l.steeringWheel_Right}}},
      {Controller::Steering,
       Accel::Manual,
       Side::Left,
       "gw",
       {{"gasButton", l.rightButton_Manual},
        {"brakeButton", l.leftButton_Manual},
        {"steeringWheel", l.steeringWheel_left}}},
      {Controller::Steering,
       Accel::Auto,
       Side::Right,
       "w",
       {{"brakeButton", l.gasButton_Auto_Tilt}, {"steeringWheel", l.steeringWheel_Right}}},
      {Controller::Steering,
       Accel::Auto,
       Side::Left,
       "w",
       {{"brakeButton", l.leftButton_Manual}, {"steeringWheel", l.steeringWheel_left}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message()
                 << "scheme " << static_cast<int>(r.scheme) << " accel "
                 << static_cast<int>(r.accel) << " side " << static_cast<int>(r.side));
    // Start every row from the opposite scheme, so nothing passes by staying as it was.
    Scheme(r.scheme == Controller::Buttons ? Controller::Steering : Controller::Buttons,
           r.accel == Accel::Auto ? Accel::Manual : Accel::Auto,
           r.side == Side::Right ? Side::Left : Side::Right);
    Scheme(r.scheme, r.accel, r.side);
    std::string shown = r.shown;
    auto has = [&](char c) { return shown.find(c) != std::string::npos; };
    // The gas pedal and the second brake are switched off as objects when left out, unlike the
    // arrows below.
    EXPECT_EQ(object("gasButton").activeSelf(), has('g'));
    EXPECT_EQ(object("brakeButton02").activeSelf(), has('b'));
    // Arrows left out are only out of sight and reach of a finger: their keys still steer.
    for (const char* arrow : {"rightButton", "leftButton"}) {
      EXPECT_TRUE(object(arrow).activeSelf()) << arrow;
      EXPECT_EQ(game::ShownForTouch(object(arrow)), has('a')) << arrow;
    }
    EXPECT_EQ(object("steeringWheel").activeSelf(), has('w'));
    for (const char* always : {"brakeButton", "nosButton", "hornButton", "slowmoButton"})
      EXPECT_TRUE(object(always).activeSelf()) << always;
    // A place is an offset from the middle of the 1280x720 reference screen, y up.
    auto expectAt = [&](const std::string& name, Vec3 at) {
      engine::Vec2 c = centre(name);
      EXPECT_NEAR(c.x, 640.0f + at.x, 0.01f) << name;
      // The vertical offset is subtracted because screen y runs down. A place at (100, -200) is
      // expected at x = 640 + 100 = 740 and y = 360 + 200 = 560.
      EXPECT_NEAR(c.y, 360.0f - at.y, 0.01f) << name;
    };
    for (const auto& [name, at] : r.places) expectAt(name, at);
    // Nos and horn depend on the side alone, so they are checked outside the table for every row.
    bool right = r.side == Side::Right;
    expectAt("nosButton", right ? l.nos_Right : l.nos_Left);
    expectAt("hornButton", right ? l.horn_Right : l.horn_Left);
    // Exactly one of the three scheme flags may be set, so each is compared in every row and a
    // flag left over from the opposite scheme is caught.
    EXPECT_EQ(TheRun().controls.buttonControls, r.scheme == Controller::Buttons);
    EXPECT_EQ(TheRun().controls.accelerometerControls, r.scheme == Controller::Accelerometer);
    EXPECT_EQ(TheRun().controls.steeringControls, r.scheme == Controller::Steering);

    // The shipped places keep every shown control on the screen and clear of the others.
    std::vector<std::pair<std::string, engine::ui::Rect>> rects;
    for (const char* name : kLaidOut) {
      // Being active is not enough to count as shown, because arrows that are left out stay active
      // for their keys. Without the second test they would be reported as overlapping controls
      // nobody can see.
      if (!object(name).activeInHierarchy() || !game::ShownForTouch(object(name))) continue;
      rects.emplace_back(name, object(name).GetComponent<engine::ui::Widget>()->screenRect());
    }
    for (size_t i = 0; i < rects.size(); ++i) {
      const engine::ui::Rect& a = rects[i].second;
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.xMax() <= 1280 && a.yMax() <= 720) << rects[i].first;
      // Starting at i + 1 compares each pair once and never a control with itself.
      for (size_t j = i + 1; j < rects.size(); ++j) {
        engine::ui::Rect overlap = engine::ui::Rect::Intersect(a, rects[j].second);
        // Controls that only share an edge meet in a strip of width or height 0 and count as
        // clear.
        EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
            << rects[i].first << " overlaps " << rects[j].first;
      }
    }
  }
}

// On a phone's wider screen (2400x1080: 1600 reference units across) the thumbs' controls go
// out to the screen edges: each keeps the distance from its nearer side edge that it has at
// 1280x720, and the controls still stay on the screen and clear of each other.
TEST_F(ControlsPanelTest, OnAWideScreenTheControlsSitAtTheScreenEdges) {
  for (Controller c : {Controller::Buttons, Controller::Accelerometer, Controller::Steering})
    for (Side side : {Side::Right, Side::Left}) {
      SCOPED_TRACE(testing::Message()
                   << "scheme " << static_cast<int>(c) << " side " << static_cast<int>(side));
      Scheme(c, Accel::Manual, side);
      // Measured at 1280x720 for every name, hidden ones included, and copied by value, so the
      // rectangles survive the change of screen size.
      std::map<std::string, engine::ui::Rect> narrow;
      for (const char* name : kLaidOut)
        narrow[name] = object(name).GetComponent<engine::ui::Widget>()->screenRect();
      // The scale is 1080 / 720 = 1.5, which makes the width 2400 / 1.5 = 1600 units. No step
      // follows, so screenRect() must already answer for the new size.
      engine::ui::Canvas::SetScreenSize({2400, 1080});
      std::vector<std::pair<std::string, engine::ui::Rect>> wide;
      for (const char* name : kLaidOut) {
        if (!object(name).activeInHierarchy() || !game::ShownForTouch(object(name))) continue;
        engine::ui::Rect px = object(name).GetComponent<engine::ui::Widget>()->screenRect();
        // In reference units, 1.5 pixels each.
        engine::ui::Rect w{px.x / 1.5f, px.y / 1.5f, px.width / 1.5f, px.height / 1.5f};
        const engine::ui::Rect& n = narrow[name];
        // Centres within one unit of 640 count as the middle, so a rounding error cannot send a
        // centred control to one of the edge checks.
        if (n.center().x < 639.0f) {
          EXPECT_NEAR(w.x, n.x, 0.01f) << name << " from the left edge";
        } else if (n.center().x > 641.0f) {
          // A right edge at 1240 is 40 units from the side at 1280x720, so here it must be at 1600
          // - 40 = 1560.
          EXPECT_NEAR(1600.0f - w.xMax(), 1280.0f - n.xMax(), 0.01f) << name << " from the right";
        } else {
          EXPECT_NEAR(w.center().x, 800.0f, 0.01f) << name << " in the middle";
        }
        // The height is still 720 units at this size, so nothing may move up or down.
        EXPECT_NEAR(w.y, n.y, 0.01f) << name;
        wide.emplace_back(name, w);
      }
      for (size_t i = 0; i < wide.size(); ++i) {
        const engine::ui::Rect& a = wide[i].second;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.xMax() <= 1600 && a.yMax() <= 720) << wide[i].first;
        for (size_t j = i + 1; j < wide.size(); ++j) {
          engine::ui::Rect overlap = engine::ui::Rect::Intersect(a, wide[j].second);
          EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
              << wide[i].first << " overlaps " << wide[j].first;
        }
      }
      // Restored before the next round, whose narrow rectangles would otherwise be measured on the
      // wide screen.
      engine::ui::Canvas::SetScreenSize({1280, 720});
    }
}

TEST_F(ControlsPanelTest, DraggingTheWheelSteersAndLettingGoCentresIt) {
  Scheme(Controller::Steering, Accel::Auto, Side::Right);
  engine::Vec2 at = centre("steeringWheel");
  EventSystem::PointerDown(1, at.x, at.y);
  // Moves the finger 40 pixels to the right of the wheel's centre without lifting it.
  EventSystem::PointerMove(1, at.x + 40, at.y);
  auto* wheel = object("steeringWheel").GetComponent<engine::ui::ScrollBar>();
  // The wheel answers to the pointer event itself, before any step; the steer input is read only
  // after the scene has stepped.
  EXPECT_GT(wheel->value(), 0.5f);
  h.Step(5);
  EXPECT_GT(TheRun().controls.steerInput, 0.0f);
  // The wheel must not spring back to its centre while the finger still holds it.
  EXPECT_GT(wheel->value(), 0.5f) << "held";
  // The graphic turns to the right: clockwise, a negative angle about z.
  float z = object("steeringWheelRotate").transform().localEulerAngles().z;
  // Euler angles are read back between 0 and 360 here, so a turn of -30 degrees shows as 330 and a
  // clockwise turn falls in the upper half.
  EXPECT_GT(z, 180.0f);
  EXPECT_LT(z, 360.0f);
  EventSystem::PointerUp(1, at.x + 40, at.y);
  h.Step(3);
  // Three steps after release the wheel is back at its centre value, with no remainder.
  EXPECT_FLOAT_EQ(wheel->value(), 0.5f);
}

TEST_F(ControlsPanelTest, HidingAHeldPedalLetsGoOfIt) {
  Scheme(Controller::Buttons, Accel::Manual, Side::Right);
  engine::Vec2 at = centre("gasButton");
  EventSystem::PointerDown(1, at.x, at.y);
  ASSERT_TRUE(input->gasBool);
  // The tilt-automatic layout has no gas pedal.
  Scheme(Controller::Accelerometer, Accel::Auto, Side::Right);
  // The finger is still down at this point. Were the flag kept, the car would go on accelerating
  // with no visible pedal to let go of.
  EXPECT_FALSE(input->gasBool);
  // Lifting the finger after its button has gone ends the pointer that was started above.
  EventSystem::PointerUp(1, at.x, at.y);
}

TEST(ControlsSettingsFile, ShippedFileReads) {
  ControlsSettings s = ControlsSettings::Load(kDataFile);
  EXPECT_GT(s.steeringHelper, 0.0f);
  EXPECT_FALSE(s.bindings.bindings().empty());
  // Two pedals at one place would leave a finger unable to choose between them.
  EXPECT_NE(s.layout.gasButton_Manual, s.layout.brakeButton_Manual);
}

TEST(ControlsSettingsFile, BadEntriesNameTheFileAndField) {
  // Every place is present and zero. The parser accepts controls lying on top of each other, so
  // this is the smallest complete layout, and each bad case changes one thing in it.
  const std::string layout = R"("layout": {
      "rightButton_Auto": [0, 0, 0], "leftButton_Auto": [0, 0, 0], "gasButton_Auto": [0, 0, 0],
      "brakeButton_Auto": [0, 0, 0], "rightButton_Manual": [0, 0, 0], "leftButton_Manual": [0, 0, 0],
      "gasButton_Manual": [0, 0, 0], "brakeButton_Manual": [0, 0, 0],
      "gasButton_Manual_Tilt": [0, 0, 0], "brakeButton_Manual_Tilt": [0, 0, 0],
      "gasButton_Auto_Tilt": [0, 0, 0], "brakeButton_Auto_Tilt": [0, 0, 0],
      "steeringWheel_Right": [0, 0, 0], "steeringWheel_left": [0, 0, 0], "horn_Right": [0, 0, 0],
      "horn_Left": [0, 0, 0], "nos_Right": [0, 0, 0], "nos_Left": [0, 0, 0],
      "slowmoButton": [0, 0, 0]})";
  const std::string action =
      R"({"name": "gas", "label": "GAS", "hint": "GAS", "buttons": ["gasButton"]})";
  // Puts a whole settings file together from its parts. An empty actions argument stands for the
  // one valid action above, so it cannot be used to test an empty list.
  auto file = [&](const std::string& helper, const std::string& lay, const std::string& bindings,
                  const std::string& actions = "") {
    return "{\"steeringHelper\": " + helper + ", " + lay + ", \"bindings\": [" + bindings +
           "], \"actions\": [" + (actions.empty() ? action : actions) + "]}";
  };
  const std::string good = R"({"key": "w", "button": "gasButton"})";
  // Proves that the unchanged parts are accepted, so a refusal below comes from the part that a
  // case replaces.
  ASSERT_NO_THROW(ControlsSettings::Parse(file("1.6", layout, good), "controls.json"));

  // Changes the first match in a copy of the layout. The searched text must match the layout to
  // the space; if it is not found, replace() throws std::out_of_range.
  auto edit = [&](const std::string& from, const std::string& to) {
    std::string t = layout;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  // The reference screen reaches 640 units to either side of its middle, so 700 lies outside it.
  const std::string offScreen = edit("\"nos_Left\": [0, 0, 0]", "\"nos_Left\": [700, 0, 0]");
  // The comma goes with the entry, so the text stays valid JSON and only the missing field can be
  // at fault.
  const std::string missing = edit("\"horn_Left\": [0, 0, 0], ", "");
  const std::string shortVector = edit("\"horn_Left\": [0, 0, 0]", "\"horn_Left\": [0, 0]");
  struct Case {
    std::string text;
    std::string field;
  };
  // The expected field also fixes how absent or surplus entries are reported. A binding with no
  // input at all is reported at key, an axis with no threshold at above, an unknown entry under
  // its own name, and a repeated action name at the second action, actions[1].
  const Case cases[] = {
      {file("9", layout, good), "steeringHelper"},
      {file("1.6", offScreen, good), "layout.nos_Left"},
      {file("1.6", missing, good), "layout.horn_Left"},
      {file("1.6", shortVector, good), "layout.horn_Left"},
      {file("1.6", layout, R"({"key": "w", "button": "gasPedal"})"), "bindings[0].button"},
      {file("1.6", layout, good + R"(, {"key": "w", "pad": "a", "button": "nosButton"})"),
       "bindings[1].key"},
      {file("1.6", layout, R"({"button": "nosButton"})"), "bindings[0].key"},
      {file("1.6", layout, R"({"key": "", "button": "nosButton"})"), "bindings[0].key"},
      {file("1.6", layout, R"({"pad": "triangle", "button": "nosButton"})"), "bindings[0].pad"},
      {file("1.6", layout, R"({"axis": "leftx", "button": "leftButton"})"), "bindings[0].above"},
      {file("1.6", layout, R"({"axis": "leftx", "below": -2, "button": "leftButton"})"),
       "bindings[0].below"},
      {file("1.6", layout, R"({"key": "w", "button": "gasButton", "hold": true})"),
       "bindings[0].hold"},
      {file("1.6", layout, good,
            R"({"name": "gas", "label": "GAS", "hint": "GAS", "buttons": ["gasPedal"]})"),
       "actions[0].buttons"},
      {file("1.6", layout, good, action + ", " + action), "actions[1].name"},
      {file("1.6", layout, good, R"({"name": "gas", "hint": "GAS", "buttons": ["gasButton"]})"),
       "actions[0].label"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Only a ContentError counts as a proper refusal. Any other exception leaves the loop and
    // fails the test, so broken JSON in a case cannot pass unnoticed.
    try {
      ControlsSettings::Parse(c.text, "controls.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.File(), "controls.json");
      // Compared as a whole path, index included, so an error that names the right field in the
      // wrong entry fails too.
      EXPECT_EQ(e.Field(), c.field) << e.what();
    }
  }
}

}  // namespace
