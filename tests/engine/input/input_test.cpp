#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::input::Input;
using engine::input::InputEvent;
using engine::input::InputSystem;
using engine::input::PointerPhase;
using engine::input::TiltSource;

namespace {

class InputState : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    h.engine().AddSystem(&system);
    h.Load([](engine::Scene&) {});
  }
  void TearDown() override {
    h.engine().RemoveSystem(&system);
    Input::Reset();
    engine::ui::EventSystem::Reset();
  }
  void Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) system.Queue(e);
    h.Step(1);
  }

  testing_support::SceneHarness h;
  InputSystem system;
};

TEST_F(InputState, KeysAreDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
  Frame({InputEvent::Key("Left Shift", true)});
  EXPECT_TRUE(Input::GetKeyDown("left shift"));
  EXPECT_TRUE(Input::GetKey("LEFT SHIFT"));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame({InputEvent::Key("left shift", true)});  // the platform's key repeat
  EXPECT_FALSE(Input::GetKeyDown("left shift"));
  EXPECT_TRUE(Input::GetKey("left shift"));
  Frame({InputEvent::Key("left shift", false)});
  EXPECT_TRUE(Input::GetKeyUp("left shift"));
  EXPECT_FALSE(Input::GetKey("left shift"));
  Frame({});
  EXPECT_FALSE(Input::GetKeyUp("left shift"));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputState, EscapeIsTheBackKey) {
  Frame({InputEvent::Key("escape", true)});
  EXPECT_TRUE(Input::GetBackKeyDown());
  Frame({});
  EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST_F(InputState, TheMouseIsPointerZeroAndFingersAreTouches) {
  Frame({InputEvent::Pointer(0, PointerPhase::Down, 100, 200),
         InputEvent::Pointer(5, PointerPhase::Down, 300, 400)});
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].id, 5);
  EXPECT_EQ(Input::touches()[0].phase, PointerPhase::Down);

  Frame({InputEvent::Pointer(5, PointerPhase::Move, 310, 400)});
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::touches()[0].phase, PointerPhase::Move);
  EXPECT_EQ(Input::touches()[0].position, Vec2(310, 400));

  Frame({InputEvent::Pointer(5, PointerPhase::Up, 310, 400),
         InputEvent::Pointer(0, PointerPhase::Up, 0, 0)});
  ASSERT_EQ(Input::touchCount(), 1);  // lifted this frame, still listed
  EXPECT_EQ(Input::touches()[0].phase, PointerPhase::Up);
  EXPECT_TRUE(Input::GetMouseButtonUp());
  Frame({});
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputState, TiltFollowsTheSensorOrAStandIn) {
  Frame({InputEvent::Resize(1000, 500)});
  // A mouse that has not said where it is leans nowhere (not hard left, from 0, 0).
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.0f);
  // No sensor, no pad: the mouse's place across the screen, the right edge about 45°.
  Frame({InputEvent::Pointer(0, PointerPhase::Move, 1000, 10)});
  EXPECT_NEAR(Input::acceleration().x, 0.7071f, 1e-3f);
  EXPECT_NEAR(glm::length(Input::acceleration()), 1.0f, 1e-3f);  // still one g
  Frame({InputEvent::Pointer(0, PointerPhase::Move, 250, 10)});
  EXPECT_NEAR(Input::acceleration().x, -0.5f * 0.7071f, 1e-3f);

  // A pad takes over from the mouse.
  Frame({InputEvent::PadConnection(true), InputEvent::PadAxis("leftx", -1.0f)});
  EXPECT_NEAR(Input::acceleration().x, -0.7071f, 1e-3f);

  // A real sensor takes over from both.
  Frame({InputEvent::Acceleration({0.2f, -0.9f, -0.3f})});
  EXPECT_EQ(Input::acceleration(), engine::Vec3(0.2f, -0.9f, -0.3f));
  EXPECT_TRUE(Input::deviceHasSensor());

  // Or the game picks a source.
  Input::SetTiltSource(TiltSource::Mouse);
  EXPECT_NEAR(Input::acceleration().x, -0.5f * 0.7071f, 1e-3f);
  Input::SetTiltSource(TiltSource::None);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.0f);
}

// What the player last played with: a click or a touch, a key going down, a pad's button or a
// stick pushed well away from its centre; not a mouse only moving, nor a resting stick.
TEST_F(InputState, TheLastDeviceIsTheOneLastPlayedWith) {
  EXPECT_EQ(Input::lastDevice(), engine::input::InputDevice::None);
  struct Case {
    InputEvent event;
    engine::input::InputDevice device;
  };
  using D = engine::input::InputDevice;
  const Case cases[] = {
      {InputEvent::Key("up", true), D::Keyboard},
      {InputEvent::Pointer(0, PointerPhase::Move, 10, 10), D::Keyboard},
      {InputEvent::Key("up", false), D::Keyboard},
      {InputEvent::PadAxis("leftx", 0.2f), D::Keyboard},
      {InputEvent::PadAxis("leftx", -0.5f), D::Gamepad},
      {InputEvent::Pointer(0, PointerPhase::Down, 10, 10), D::Pointer},
      {InputEvent::PadButton("a", true), D::Gamepad},
      {InputEvent::Pointer(7, PointerPhase::Down, 30, 30), D::Pointer},
  };
  for (const Case& c : cases) {
    Frame({c.event});
    EXPECT_EQ(Input::lastDevice(), c.device) << static_cast<int>(c.event.type);
  }
}

TEST_F(InputState, LosingFocusLetsGoOfEverything) {
  Frame({InputEvent::Key("up", true), InputEvent::PadConnection(true),
         InputEvent::PadButton("a", true), InputEvent::PadAxis("righttrigger", 1.0f)});
  h.engine().SendApplicationFocus(false);
  Frame({});
  EXPECT_FALSE(Input::GetKey("up"));
  EXPECT_TRUE(Input::GetKeyUp("up"));
  EXPECT_FALSE(Input::GetPadButton("a"));
  EXPECT_FLOAT_EQ(Input::GetPadAxis("righttrigger"), 0.0f);
}

}  // namespace
