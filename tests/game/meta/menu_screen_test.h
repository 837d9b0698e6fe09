#pragma once
// The main menu scene, headless, for the tests of its screens: open it, tap by name, read
// panels and the profile; what a test sends leaves no mail settings behind.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"
#include "game/frontend/menu_state.h"
#include "game/meta/feedback_mail.h"
#include "tests/support/game_scene_test.h"

namespace meta_test {

class MenuScreenTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    h.engine().AddSystem(&input);
    engine::PlatformServices::ClearRecords();
    game::FeedbackMail::Reset();
    game::FeedbackMail::SetSettings({});
    game::ResetMenu();
  }
  void TearDown() override {
    game::FeedbackMail::Reset();
    game::FeedbackMail::SetSettings({});
    game::ResetMenu();
    engine::ui::TextInput::BlurAll();
    h.engine().RemoveSystem(&input);
    GameSceneTest::TearDown();
  }
  void Open() {
    h.engine().LoadSceneNow(1);
    h.Step();
  }
  float Alpha(const char* panel) {
    auto* w = h.FindComponent<engine::ui::Widget>(panel);
    EXPECT_NE(w, nullptr) << panel;
    return w ? w->alpha : -1.0f;
  }
  bool Shown(const char* panel) { return Alpha(panel) == 1.0f; }
  bool Hidden(const char* panel) { return Alpha(panel) == 0.0f; }
  void Tap(const char* name) { ASSERT_TRUE(engine::ui::EventSystem::Tap(name)) << name; }
  // Taps and lets the panels' fades run out.
  void TapAndSettle(const char* name) {
    Tap(name);
    h.StepSeconds(0.4);
  }
  void Type(const char* field, const std::string& text) {
    Tap(field);
    input.Queue(engine::input::InputEvent::Text(text));
    h.Step();
  }
  void PressKey(const char* key) {
    input.Queue(engine::input::InputEvent::Key(key, true));
    h.Step();
    input.Queue(engine::input::InputEvent::Key(key, false));
    h.Step();
  }
  engine::input::InputSystem input;
};

}  // namespace meta_test
