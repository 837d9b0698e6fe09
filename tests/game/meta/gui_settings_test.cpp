// The settings screen of the main menu: what it stores at start, its switches, choices and
// sliders, and the graphics quality applied a moment after it is chosen.
#include "game/meta/gui_settings.h"

#include "engine/core/screen.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_top_bar.h"
#include "tests/game/meta/menu_screen_test.h"

using game::ProfileStore;

namespace {

// Loads the real menu scene and checks three places that must agree: the settings component's
// widgets, the profile store, and engine-wide state such as the quality level and the listener
// volume. A test usually writes the profile first, opens the menu so that start-up reads it, then
// taps or moves sliders and compares. Simulated time matters, because quality takes effect after a
// delay and slider values reach the profile only when the screen closes.
class SettingsTest : public meta_test::MenuScreenTest {
 protected:
  // Level 1 differs from the fresh profile's stored quality of 0, so a test can tell a level that
  // was applied from one that was left alone.
  void SetUp() override {
    MenuScreenTest::SetUp();
    engine::QualitySettings::SetQualityLevel(1);
    engine::Screen::fullScreenMode = engine::FullScreenMode::Windowed;
  }
  // The quality level and window mode are static engine state that outlives the fixture, so they
  // are put back for whichever test runs next.
  void TearDown() override {
    engine::QualitySettings::SetQualityLevel(0);
    engine::Screen::fullScreenMode = engine::FullScreenMode::Windowed;
    MenuScreenTest::TearDown();
  }
  // Looks the component up on each call, so it stays right after a scene reload. The menu must be
  // open, because the result is dereferenced unchecked.
  game::GUI_Settings& Settings() { return *h.FindComponent<game::GUI_Settings>("SettingsPanel"); }
  // A fatal assertion in here returns from this helper only; the calling test carries on.
  void OpenSettings() {
    Open();
    TapAndSettle("SettingsButton");
    ASSERT_TRUE(Shown("SettingsPanel"));
  }
};

TEST_F(SettingsTest, AFreshProfileStoresTheSevenDefaultsAndLeavesTheVolumesAbsent) {
  Open();
  // The fallback of -1 matches none of the expected defaults, so a key that was never written
  // fails the check instead of passing by accident.
  EXPECT_EQ(ProfileStore::ReadInt("AccType", -1), 1);
  EXPECT_EQ(ProfileStore::ReadInt("HorizonTilt", -1), 1);
  EXPECT_EQ(ProfileStore::ReadInt("DriveMode", -1), 0);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("TiltSensitivity", -1), 0.5f);
  EXPECT_EQ(ProfileStore::ReadInt("Difficulty", -1), 0);
  EXPECT_EQ(ProfileStore::ReadInt("QUALITY", -1), 0);
  EXPECT_EQ(ProfileStore::ReadInt("Controls", -1), 0);
  EXPECT_FALSE(ProfileStore::Contains("VOLUME"));
  EXPECT_FALSE(ProfileStore::Contains("MusicVolume"));
  // With both keys absent, the 1.0 and 0.5 shown here are fallbacks for display and not stored
  // values.
  EXPECT_FLOAT_EQ(Settings().volumeSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(Settings().musicSlider->value(), 0.5f);
  // Half a second outlasts the quarter-second delay. QUALITY holds 0 while the engine stays at 1,
  // so storing the default does not apply it.
  h.StepSeconds(0.5);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1) << "no quality level is applied";
  EXPECT_FALSE(Settings().qualityChange->activeSelf());
  // The screen shows the choices the stored zeros mean.
  EXPECT_TRUE(Settings().low->isOn());
  EXPECT_TRUE(Settings().easy->isOn());
  EXPECT_TRUE(Settings().buttons->isOn());
}

TEST_F(SettingsTest, AStoredHighQualityIsAppliedAfterAQuarterSecondWithTheNoticeForTwo) {
  ProfileStore::WriteInt("QUALITY", 2);
  // The live level starts away from the stored 2, so the moment of the change can be seen.
  engine::QualitySettings::SetQualityLevel(0);
  engine::Time::timeScale = 0.0f;  // real time: a paused game does not hold it up
  Open();
  EXPECT_TRUE(Settings().qualityChange->activeSelf());
  EXPECT_TRUE(Settings().high->isOn());
  // The steps straddle both limits: at 0.2 s the level is still 0 and at 0.3 s it is 2; at 1.9 s
  // the notice is still up and at 2.1 s it is gone.
  h.StepSeconds(0.2);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  h.StepSeconds(0.1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(ProfileStore::ReadInt("QUALITY"), 2);
  h.StepSeconds(1.6);
  EXPECT_TRUE(Settings().qualityChange->activeSelf());
  h.StepSeconds(0.2);
  EXPECT_FALSE(Settings().qualityChange->activeSelf());
}

// Only a stored 1 switches to 0; any other value in the table goes to 1. So 7 and -3 both become
// 1, which brings an out-of-range profile back to the two legal values.
TEST_F(SettingsTest, TheSwitchesGoBetweenExactlyZeroAndOneAndTheirKnobsFollow) {
  struct Case {
    const char *button, *key;
    int stored, after;
  } cases[] = {
      {"HorizonSwitch", "HorizonTilt", 7, 1},   {"HorizonSwitch", "HorizonTilt", 1, 0},
      {"HorizonSwitch", "HorizonTilt", 0, 1},   {"AccelerationSwitch", "AccType", 1, 0},
      {"AccelerationSwitch", "AccType", -3, 1}, {"DriveModeSwitch", "DriveMode", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    // Each case gets an empty store, filled before the menu loads, so neither an earlier case's
    // tap nor a default hides the value under test.
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt(c.key, c.stored);
    OpenSettings();
    Tap(c.button);
    EXPECT_EQ(ProfileStore::ReadInt(c.key), c.after);
    // The knob slides to its place, so it gets two seconds to arrive at 20 for on or -20 for off,
    // within 0.1.
    h.StepSeconds(2.0);
    auto* knob = h.Find(std::string(c.button) + "Knob");
    EXPECT_NEAR(knob->transform().localPosition().x, c.after == 1 ? 20.0f : -20.0f, 0.1f);
  }
}

TEST_F(SettingsTest, ChoicesAreStoredAtOnceAndTheSlidersOnlyWhenTheScreenCloses) {
  // A stored value unlike the later slider value makes an early write visible.
  ProfileStore::WriteFloat("MusicVolume", 0.3f);
  OpenSettings();
  // The order matters: a fresh profile already holds 0 for Controls, so SchemeBUTTONS comes last,
  // when the key holds 1 and the tap has something to change.
  struct Choice {
    const char *chip, *key;
    int value;
  } choices[] = {{"SchemeTILT", "Controls", 2},
                 {"SchemeWHEEL", "Controls", 1},
                 {"DifficultyHEAVY", "Difficulty", 2},
                 {"DifficultyBUSY", "Difficulty", 1},
                 {"SchemeBUTTONS", "Controls", 0}};
  for (const Choice& c : choices) {
    Tap(c.chip);
    EXPECT_EQ(ProfileStore::ReadInt(c.key), c.value) << c.chip;
  }
  Tap("QualityMEDIUM");
  // Long enough for the quarter-second delay to pass, so the window mode below is read after the
  // quality change.
  h.StepSeconds(0.3);
  EXPECT_EQ(ProfileStore::ReadInt("QUALITY"), 1);
  EXPECT_EQ(engine::Screen::fullScreenMode, engine::FullScreenMode::Windowed)
      << "a desktop window stays as it is";

  // The music is heard at the slider's value at once, and stored only on close.
  auto* menuMusic = Settings().mainMenuMusic;
  ASSERT_NE(menuMusic, nullptr);
  // The two sliders get different values, so a mix-up between music and overall volume would show.
  Settings().musicSlider->SetValue(0.8f);
  Settings().volumeSlider->SetValue(0.4f);
  h.Step();
  EXPECT_FLOAT_EQ(menuMusic->volume, 0.8f);
  EXPECT_FLOAT_EQ(Settings().garageMusic->volume, 0.8f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
  EXPECT_FLOAT_EQ(Settings().musicFillBar->fillAmount, 0.8f);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MusicVolume"), 0.3f);
  EXPECT_FALSE(ProfileStore::Contains("VOLUME"));
  PressKey("Escape");  // the back button closes the screen through its close handler
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("SettingsPanel"));
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MusicVolume"), 0.8f);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("VOLUME"), 0.4f);
  // The flag on the top bar follows the screen: false once it has closed, true while it is open.
  EXPECT_FALSE(h.FindComponent<game::GUI_TopBar>("TopBar")->purchaseButtons);

  // Apply does the same and gives the settings button back.
  TapAndSettle("SettingsButton");
  EXPECT_TRUE(h.FindComponent<game::GUI_TopBar>("TopBar")->purchaseButtons);
  Settings().tiltSliders->SetValue(0.9f);
  TapAndSettle("SettingsApply");
  EXPECT_TRUE(Hidden("SettingsPanel"));
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("TiltSensitivity"), 0.9f);
  EXPECT_FALSE(h.FindComponent<game::GUI_TopBar>("TopBar")->purchaseButtons);
}

TEST_F(SettingsTest, LeavingWithoutClosingKeepsTheStoredMusicVolume) {
  ProfileStore::WriteFloat("MusicVolume", 0.3f);
  OpenSettings();
  Settings().musicSlider->SetValue(0.9f);
  h.Step();
  EXPECT_FLOAT_EQ(Settings().mainMenuMusic->volume, 0.9f);
  // Loading another scene drops the menu without going through its close handler. The 0.9 was
  // heard but never stored, so the profile keeps 0.3.
  h.engine().LoadSceneNow(2);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MusicVolume"), 0.3f);
}

TEST_F(SettingsTest, StoredChoicesAreMarkedAndUnknownOnesLeaveTheScreenAsBuilt) {
  ProfileStore::WriteInt("Difficulty", 2);
  ProfileStore::WriteInt("Controls", 1);
  // Quality choices run from 0 to 2, so 5 matches none. It is neither applied nor corrected: the
  // profile still holds 5 and the engine stays at level 1 from SetUp.
  ProfileStore::WriteInt("QUALITY", 5);
  Open();
  EXPECT_TRUE(Settings().hard->isOn());
  EXPECT_FALSE(Settings().easy->isOn());
  EXPECT_TRUE(Settings().steering->isOn());
  EXPECT_TRUE(Settings().low->isOn()) << "an unknown quality leaves the built choice";
  h.StepSeconds(0.5);
  EXPECT_EQ(ProfileStore::ReadInt("QUALITY"), 5);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

}  // namespace
