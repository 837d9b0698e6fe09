// The settings screen's CONTROLS page: a key rebound from the keyboard takes effect at once, a
// key already taken is refused and says by what, Escape gives up waiting without closing the
// screen, the defaults come back, and the pad's two settings are stored as they move.
#include "game/meta/gui_controls_settings.h"

#include "content/game_content.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/profile_store.h"
#include "game/vehicle/control_bindings.h"
#include "tests/game/meta/menu_screen_test.h"

using engine::input::InputEvent;
using game::ControlBindings;
using game::ProfileStore;

namespace {

class ControlsPageTest : public meta_test::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    const auto& controls = content::GameContent::controls();
    ControlBindings::SetDefaults(controls.actions, controls.bindings);
    input.SetBindings(ControlBindings::Effective());
    Open();
    TapAndSettle("SettingsButton");
    Tap("SettingsTabsCONTROLS");
    h.Step();
  }
  std::string Cell(const char* name) {
    return h.Find(name)->GetComponentInChildren<engine::ui::Label>(true)->text;
  }
  std::string Message() { return h.FindComponent<engine::ui::Label>("ControlsMessage")->text; }
  // Whether the key presses the control in the input system's table now.
  bool Presses(const std::string& key, const std::string& control) {
    for (const auto& b : input.bindings().bindings()) {
      if (b.name == key && b.button == control) return true;
    }
    return false;
  }
};

TEST_F(ControlsPageTest, AKeyIsReboundAtOnceAndATakenOneIsRefused) {
  EXPECT_EQ(Cell("ControlsgasKey"), "UP");
  EXPECT_EQ(Cell("ControlsbrakeSecondKey"), "S / SPACE");
  EXPECT_EQ(Cell("ControlsboostPad"), "A / RB");
  Tap("ControlsgasKey");
  EXPECT_EQ(Cell("ControlsgasKey"), "PRESS");
  PressKey("q");
  EXPECT_EQ(Cell("ControlsgasKey"), "Q");
  EXPECT_EQ(Message(), "GAS: Q");
  EXPECT_EQ(ProfileStore::ReadString("KeyBind.gas"), "q,w");
  EXPECT_TRUE(Presses("q", "gasButton")) << "applied at once";
  EXPECT_FALSE(Presses("up", "gasButton"));

  Tap("ControlshornKey");
  PressKey("c");
  EXPECT_EQ(Message(), "C IS ALREADY CAMERA");
  EXPECT_EQ(Cell("ControlshornKey"), "H");
  EXPECT_FALSE(ProfileStore::Contains("KeyBind.horn"));

  // A pad button, chosen from the pad.
  Tap("ControlshornPad");
  input.Queue(InputEvent::PadButton("leftshoulder", true));
  h.Step();
  input.Queue(InputEvent::PadButton("leftshoulder", false));
  h.Step();
  EXPECT_EQ(Cell("ControlshornPad"), "LB");
  EXPECT_TRUE(Presses("leftshoulder", "hornButton"));

  Tap("ControlsDefaultsButton");
  EXPECT_EQ(Cell("ControlsgasKey"), "UP");
  EXPECT_EQ(Cell("ControlshornPad"), "X");
  EXPECT_TRUE(Presses("up", "gasButton"));
}

TEST_F(ControlsPageTest, EscapeGivesUpWaitingAndThenClosesTheScreen) {
  Tap("ControlsgasKey");
  PressKey("escape");
  EXPECT_EQ(Cell("ControlsgasKey"), "UP") << "the key stays as it was";
  EXPECT_TRUE(Shown("SettingsPanel")) << "only the waiting ended";
  PressKey("escape");
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("SettingsPanel"));
}

TEST_F(ControlsPageTest, ThePadsSettingsAreStoredAsTheyMove) {
  h.FindComponent<engine::ui::Slider>("PadSensitivitySlider")->SetValue(0.9f);
  h.FindComponent<engine::ui::Slider>("PadDeadZoneSlider")->SetValue(0.1f);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("PadSteerSensitivity"), 0.9f);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("PadDeadZone"), 0.1f);
}

TEST_F(ControlsPageTest, AConflictStoredInTheProfileIsShown) {
  ProfileStore::WriteString("KeyBind.camera", "h");
  Tap("SettingsTabsGAME");
  Tap("SettingsTabsCONTROLS");
  h.Step();
  EXPECT_EQ(Message(), "H IS BOTH HORN AND CAMERA: CHANGE ONE");
}

}  // namespace
