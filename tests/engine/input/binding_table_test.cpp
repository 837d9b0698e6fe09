/*
 * Checks that keys, pad buttons and pad axes press on-screen buttons by name, as a finger would,
 * and that a binding table loads from JSON. In the fixture, Frame queues events on an InputSystem
 * and steps the engine once; the system works the bound buttons, whose callbacks append to a log
 * that the tests compare in order. The JSON tests use BindingTable alone, without a scene.
 */
#include "engine/input/binding_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"
#include "tests/support/scene_harness.h"

using engine::input::Binding;
using engine::input::BindingTable;
using engine::input::Input;
using engine::input::InputEvent;
using engine::input::InputSystem;
using engine::ui::Button;

namespace {

// The driving controls of a run: gas, two brakes (the second hidden), left and right.
class KeyBindings : public ::testing::Test {
 protected:
  // Input and EventSystem keep static state that outlives a fixture, so it is cleared both here
  // and in TearDown; otherwise a key held in one test could leak into the next.
  void SetUp() override {
    Input::Reset();
    engine::ui::EventSystem::Reset();
    h.engine().AddSystem(&system);
    h.Load([&](engine::Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      float x = -400;
      for (const char* name :
           {"gasButton", "brakeButton", "brakeButton02", "leftButton", "rightButton"}) {
        auto& o = s.CreateObject(name, &canvas.transform());
        auto& w = o.AddComponent<engine::ui::Widget>();
        w.SetAnchoredPosition({x, -200});
        x += 200;
        auto& b = o.AddComponent<Button>();
        // The callbacks run long after this loop, so each one carries its own copy of the name.
        std::string n = name;
        b.onPress.Add([this, n] { log.push_back(n + " press"); });
        b.onRelease.Add([this, n] { log.push_back(n + " release"); });
        b.onClick.Add([this, n] { log.push_back(n + " click"); });
      }
      s.Find("brakeButton02")->SetActive(false);
    });
  }
  void TearDown() override {
    // The system is declared after the harness and is therefore destroyed before it, so it has to
    // leave the engine while both still exist.
    h.engine().RemoveSystem(&system);
    Input::Reset();
    engine::ui::EventSystem::Reset();
  }
  // Events passed in one call share one frame; a press and a release that should be seen apart
  // need two calls.
  void Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) system.Queue(e);
    h.Step(1);
  }
  Button* button(const char* name) { return h.FindComponent<Button>(name); }

  testing_support::SceneHarness h;
  InputSystem system;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(KeyBindings, AKeyPressesTheButtonAFingerWould) {
  Frame({InputEvent::Key("up", true)});
  EXPECT_TRUE(button("gasButton")->pressed());
  EXPECT_EQ(log, (Log{"gasButton press"}));
  Frame({InputEvent::Key("up", true)});  // repeat
  Frame({InputEvent::Key("up", false)});
  EXPECT_FALSE(button("gasButton")->pressed());
  // The repeated key-down added no second press, and the click follows the release.
  EXPECT_EQ(log, (Log{"gasButton press", "gasButton release", "gasButton click"}));
}

TEST_F(KeyBindings, TwoKeysOnOneButtonHoldItUntilBothAreUp) {
  // Both keys are bound to the left button. Names are matched without regard to case: "A" goes
  // down here and "a" comes up later.
  Frame({InputEvent::Key("left", true), InputEvent::Key("A", true)});
  Frame({InputEvent::Key("left", false)});
  EXPECT_TRUE(button("leftButton")->pressed());
  // A finger on the same button joins the keys.
  auto c = button("leftButton")->widget()->screenCenter();
  // Pointer 3 takes hold while the key is still down, so letting go of the key does not release
  // the button. The log at the end shows a single press and a single release for all three
  // holders.
  engine::ui::EventSystem::PointerDown(3, c.x, c.y);
  Frame({InputEvent::Key("a", false)});
  EXPECT_TRUE(button("leftButton")->pressed());
  engine::ui::EventSystem::PointerUp(3, c.x, c.y);
  EXPECT_EQ(log, (Log{"leftButton press", "leftButton release", "leftButton click"}));
}

TEST_F(KeyBindings, OnlyActiveButtonsArePressed) {
  Frame({InputEvent::Key("s", true)});
  EXPECT_TRUE(button("brakeButton")->pressed());
  Frame({InputEvent::Key("s", false)});
  // With the tilt layout the second brake is the one shown.
  h.Find("brakeButton")->SetActive(false);
  h.Find("brakeButton02")->SetActive(true);
  // Drops the first brake's entries, so that the next check sees the second brake alone.
  log.clear();
  Frame({InputEvent::Key("down", true)});
  EXPECT_EQ(log, (Log{"brakeButton02 press"}));
}

TEST_F(KeyBindings, PadTriggersPressPastTheirThreshold) {
  Frame({InputEvent::PadConnection(true), InputEvent::PadAxis("righttrigger", 0.2f)});
  // 0.2 falls short of the trigger's threshold and 0.9 passes it. The stick's two directions are
  // bound separately: -0.8 presses left and leaves right alone.
  EXPECT_FALSE(button("gasButton")->pressed());
  Frame({InputEvent::PadAxis("righttrigger", 0.9f)});
  EXPECT_TRUE(button("gasButton")->pressed());
  Frame({InputEvent::PadAxis("leftx", -0.8f)});
  EXPECT_TRUE(button("leftButton")->pressed());
  EXPECT_FALSE(button("rightButton")->pressed());
  // Unplugging the pad lets go of what it held.
  Frame({InputEvent::PadConnection(false)});
  EXPECT_FALSE(button("gasButton")->pressed());
  EXPECT_FALSE(button("leftButton")->pressed());
}

TEST_F(KeyBindings, LosingFocusOrReplacingTheTableReleasesHeldButtons) {
  Frame({InputEvent::Key("w", true)});
  h.engine().SendApplicationFocus(false);
  Frame({});
  EXPECT_FALSE(button("gasButton")->pressed());
  // No click is logged: a button let go because focus was lost has been released but not clicked,
  // unlike one whose key came up.
  EXPECT_EQ(log, (Log{"gasButton press", "gasButton release"}));

  Frame({InputEvent::Key("w", false), InputEvent::Key("d", true)});
  EXPECT_TRUE(button("rightButton")->pressed());
  BindingTable table;
  table.Bind("j", "rightButton");
  system.SetBindings(table);
  // Checked before another frame runs: SetBindings itself releases what the old table held,
  // although the d key is still down.
  EXPECT_FALSE(button("rightButton")->pressed());
  Frame({InputEvent::Key("J", true)});
  EXPECT_TRUE(button("rightButton")->pressed());
}

TEST(BindingTableJson, ReadsKeysPadButtonsAndAxes) {
  BindingTable t;
  std::string error;
  ASSERT_TRUE(t.LoadJson(R"([{"key": "Up", "button": "gasButton"},
                             {"pad": "a", "button": "nosButton"},
                             {"axis": "leftx", "below": -0.5, "button": "leftButton"}])",
                         &error))
      << error;
  ASSERT_EQ(t.bindings().size(), 3u);
  // The name was written "Up" in the JSON and is stored in lower case.
  EXPECT_EQ(t.bindings()[0].name, "up");
  EXPECT_EQ(t.bindings()[1].source, Binding::Source::PadButton);
  EXPECT_EQ(t.bindings()[2].source, Binding::Source::PadAxis);
  // The key "below" sets both the direction and the limit: the binding is active when the axis
  // falls under -0.5.
  EXPECT_TRUE(t.bindings()[2].below);
  EXPECT_FLOAT_EQ(t.bindings()[2].threshold, -0.5f);
}

TEST(BindingTableJson, RejectsBadEntriesAndKeepsTheOldTable) {
  // The message is a fragment that the error must contain, mostly the path of the offending entry,
  // so that whoever wrote the table can find it.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"key": "up"})", "expected a list"},
      {R"([{"key": "up"}])", "bindings[0].button"},
      {R"([{"key": "up", "button": "a"}, 3])", "bindings[1]: expected an object"},
      {R"([{"key": "up", "pad": "a", "button": "x"}])", "exactly one of"},
      {R"([{"key": 7, "button": "x"}])", "bindings[0].key"},
      {R"([{"axis": "leftx", "button": "x"}])", "\"above\", \"below\""},
      {R"([{"axis": "leftx", "above": "half", "button": "x"}])", "bindings[0].above"},
  };
  for (const Case& c : cases) {
    // A fresh default table per case gives the failed load something to preserve.
    BindingTable t = BindingTable::DrivingDefaults();
    size_t before = t.bindings().size();
    std::string error;
    EXPECT_FALSE(t.LoadJson(c.json, &error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " → " << error;
    // Loading is all or nothing: in the case with a good first entry and a bad second, the good
    // one must not be added either.
    EXPECT_EQ(t.bindings().size(), before);
  }
}

}  // namespace
