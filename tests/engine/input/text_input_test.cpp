/*
 * Checks how text fields take, edit and give up the keyboard. The fixture puts two fields and a
 * gas button on one canvas; Click and Frame feed pointer, key and text events through the
 * InputSystem, one engine step at a time. While a field has focus, keys and text go to it and are
 * kept from the bound buttons and from Input; once no field has it, keys work the controls again.
 */
#include "engine/ui/text_input.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "tests/support/scene_harness.h"

using engine::input::Input;
using engine::input::InputEvent;
using engine::input::PointerPhase;
using engine::ui::TextInput;

namespace {

class TextFields : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    engine::ui::Canvas::SetScreenSize({1280, 720});
    h.engine().AddSystem(&system);
    h.Load([this](engine::Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      message = &Field(s, canvas, "Message", 0.0f);
      address = &Field(s, canvas, "Address", -200.0f);
      auto& gas = s.CreateObject("gasButton", &canvas.transform());
      auto& w = gas.AddComponent<engine::ui::Widget>();
      w.SetPointAnchor({0.5f, 0.5f}, {100, 100});
      w.SetAnchoredPosition({400, 0});
      gasButton = &gas.AddComponent<engine::ui::Button>();
    });
  }
  // Focus is static, shared by all fields, so it is dropped here along with the input and pointer
  // state; a field from this test must not stay focused in the next.
  void TearDown() override {
    h.engine().RemoveSystem(&system);
    Input::Reset();
    engine::ui::EventSystem::Reset();
    TextInput::BlurAll();
  }
  // The field writes what it shows, its text or the placeholder, into the label on the same
  // object, which is where the tests read it. Fields are centred and differ in y, so a click at
  // one centre misses the other.
  TextInput& Field(engine::Scene& s, engine::GameObject& canvas, const char* name, float y) {
    auto& o = s.CreateObject(name, &canvas.transform());
    auto& w = o.AddComponent<engine::ui::Widget>();
    w.SetPointAnchor({0.5f, 0.5f}, {400, 60});
    w.SetAnchoredPosition({0, y});
    auto& field = o.AddComponent<TextInput>();
    field.label = &o.AddComponent<engine::ui::Label>();
    field.placeholder = std::string("Enter ") + name;
    return field;
  }
  void Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) system.Queue(e);
    h.Step(1);
  }
  // Down and up go into separate frames, as a real click would. Pointer 0 is the mouse.
  void Click(engine::Vec2 p) {
    Frame({InputEvent::Pointer(0, PointerPhase::Down, p.x, p.y)});
    Frame({InputEvent::Pointer(0, PointerPhase::Up, p.x, p.y)});
  }
  engine::Vec2 CentreOf(TextInput* f) {
    return f->gameObject().GetComponent<engine::ui::Widget>()->screenCenter();
  }

  testing_support::SceneHarness h;
  engine::input::InputSystem system;
  TextInput *message = nullptr, *address = nullptr;
  engine::ui::Button* gasButton = nullptr;
};

TEST_F(TextFields, AClickGivesTheKeyboardAndTypingGoesToThatFieldAlone) {
  EXPECT_EQ(message->label->text, "Enter Message") << "empty: the placeholder shows";
  Click(CentreOf(message));
  ASSERT_TRUE(message->focused());
  // A bound key types instead of pressing its control; control characters are dropped.
  Frame({InputEvent::Key("W", true), InputEvent::Text("w"), InputEvent::Text("äh\x01\x1b!")});
  EXPECT_FALSE(gasButton->pressed());
  EXPECT_FALSE(Input::GetKey("w"));
  EXPECT_EQ(message->text(), "wäh!");
  Frame({InputEvent::Key("W", false), InputEvent::Key("Backspace", true)});
  EXPECT_EQ(message->text(), "wäh");
  // Two key-downs without a release between them count as two deletions, as key repeat needs:
  // "wäh" becomes "wä", then "w".
  Frame({InputEvent::Key("Backspace", true), InputEvent::Key("Backspace", true)});
  EXPECT_EQ(message->text(), "w") << "a character beyond ASCII goes in one press";
  EXPECT_EQ(address->text(), "");

  // Another field takes the keyboard; a click on nothing lets it go; Escape does as well and
  // is not seen as the back key.
  Click(CentreOf(address));
  EXPECT_FALSE(message->focused());
  EXPECT_TRUE(address->focused());
  // A point near the corner, away from both fields and the button.
  Click({20, 20});
  EXPECT_EQ(TextInput::focusedInput(), nullptr);
  Click(CentreOf(address));
  Frame({InputEvent::Key("Escape", true)});
  EXPECT_FALSE(address->focused());
  // The field uses up Escape, so leaving a field does not also go back a screen.
  EXPECT_FALSE(Input::GetBackKeyDown());
  EXPECT_EQ(address->label->text, "Enter Address");
  // With no field focused, keys are keys again.
  Frame({InputEvent::Key("W", true)});
  EXPECT_TRUE(gasButton->pressed());
}

TEST_F(TextFields, TextIsCappedInCharactersAndEnterEndsAOneLineField) {
  message->maxLength = 5;
  int submitted = 0;
  message->onSubmit.Add([&] { ++submitted; });
  Click(CentreOf(message));
  Frame({InputEvent::Text("ééééééé")});
  // The limit counts characters, not bytes: five é take ten bytes in UTF-8.
  EXPECT_EQ(message->text(), "ééééé");
  // The literal is split because a hex escape swallows every hex digit after it; joined up, the c,
  // d, e and f would become part of \xff.
  message->SetText(
      "a\nb\xff"
      "cdefgh");
  // Unwanted bytes are dropped before the limit applies: "abcdefgh" is left, and its first five
  // are kept. Cutting first would have given "abc".
  EXPECT_EQ(message->text(), "abcde") << "no line break in one line, no broken UTF-8";
  Frame({InputEvent::Key("Return", true)});
  EXPECT_EQ(submitted, 1);
  EXPECT_FALSE(message->focused());

  address->multiLine = true;
  Click(CentreOf(address));
  // Key and text events keep their queued order within a frame, so the line break lands between
  // the words. With multiLine set, Return inserts instead of submitting.
  Frame({InputEvent::Text("one"), InputEvent::Key("Return", true), InputEvent::Text("two")});
  EXPECT_EQ(address->text(), "one\ntwo");
}

}  // namespace
