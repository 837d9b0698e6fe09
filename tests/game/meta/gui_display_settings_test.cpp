// The display and accessibility pages of the settings screen: the tabs, each option stored
// under its own key and applied at once, and what a stored (or out-of-range) value shows.
#include "game/meta/gui_display_settings.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/profile_store.h"
#include "game/meta/gui_settings.h"
#include "tests/game/meta/menu_screen_test.h"

using game::ProfileStore;

namespace {

// Follows an option through the places it must reach: its profile key, the engine's live setting,
// and the control on the page. Options are changed by tapping or by setting a slider, or are
// written to the profile before the menu opens, to see how a stored value is shown. The last test
// leaves the page aside and checks how the window choice gets on with the graphics quality in
// GUI_Settings.
class DisplaySettingsTest : public meta_test::MenuScreenTest {
 protected:
  // The window mode is static and outlives a test, so it is put to windowed before each test here
  // and again after it.
  void SetUp() override {
    MenuScreenTest::SetUp();
    engine::Screen::fullScreenMode = engine::FullScreenMode::Windowed;
  }
  void TearDown() override {
    engine::Screen::fullScreenMode = engine::FullScreenMode::Windowed;
    MenuScreenTest::TearDown();
  }
  // Looked up on each call instead of kept, because the table test below opens the menu again for
  // every row.
  game::GUI_DisplaySettings& Page() {
    return *h.FindComponent<game::GUI_DisplaySettings>("SettingsPanel");
  }
  void OpenPage(const char* tab) {
    Open();
    TapAndSettle("SettingsButton");
    TapAndSettle(tab);
  }
  // activeInHierarchy takes the parents into account, so a page inside a closed panel does not
  // count as shown.
  bool PageShown(const char* name) { return h.Find(name)->activeInHierarchy(); }
};

TEST_F(DisplaySettingsTest, EachTabShowsItsOwnPage) {
  Open();
  TapAndSettle("SettingsButton");
  const char* pages[] = {"SettingsGamePage", "SettingsDisplayPage", "SettingsAccessibilityPage"};
  const char* tabs[] = {"SettingsTabsGAME", "SettingsTabsDISPLAY", "SettingsTabsACCESSIBILITY"};
  EXPECT_TRUE(PageShown("SettingsGamePage")) << "the screen opens on the game page";
  // Goes back to the first page and reaches the accessibility page from two different ones; after
  // each tap exactly one of the three pages may be active.
  for (int order : {1, 2, 0, 2}) {
    Tap(tabs[order]);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(PageShown(pages[p]), p == order) << tabs[order];
  }
}

TEST_F(DisplaySettingsTest, EveryOptionIsStoredUnderItsKeyAndAppliedAtOnce) {
  OpenPage("SettingsTabsDISPLAY");
  Tap("FullScreenSwitch");
  // The default of -1 tells a key that was never written from a stored 0, which matters for the
  // switch-off below.
  EXPECT_EQ(ProfileStore::ReadInt("FullScreen", -1), 1);
  EXPECT_TRUE(engine::Screen::fullScreen());
  Tap("FullScreenSwitch");
  EXPECT_EQ(ProfileStore::ReadInt("FullScreen", -1), 0);
  EXPECT_FALSE(engine::Screen::fullScreen());

  Tap("VsyncSwitch");
  // Vsync starts out on, so its first tap stores 0, where the first tap on full screen stored 1.
  EXPECT_EQ(ProfileStore::ReadInt("Vsync", -1), 0);
  EXPECT_FALSE(engine::Screen::vsync);

  // The DISPLAY chip is stored as 0, not as a frame rate.
  for (auto [chip, cap] :
       {std::pair{"FrameRateCap30", 30}, {"FrameRateCap120", 120}, {"FrameRateCapDISPLAY", 0}}) {
    Tap(chip);
    EXPECT_EQ(ProfileStore::ReadInt("FrameRateCap", -1), cap) << chip;
    EXPECT_EQ(engine::Screen::frameRateCap, cap) << chip;
  }

  // 72 goes to the nearest step of 5, which is 70. The profile and the label hold the percentage,
  // the engine the fraction 70 / 100 = 0.7.
  Page().renderScaleSlider->SetValue(72.0f);
  EXPECT_EQ(ProfileStore::ReadInt("RenderScale"), 70) << "steps of 5 %";
  EXPECT_FLOAT_EQ(engine::Screen::renderScale, 0.7f);
  EXPECT_EQ(Page().renderScaleValue->text, "70 %");
  Page().fieldOfViewSlider->SetValue(75.0f);
  EXPECT_EQ(ProfileStore::ReadInt("FieldOfView"), 75);

  TapAndSettle("SettingsTabsACCESSIBILITY");
  // Read before the change, so that the expected factor, base * 80 / 100, does not depend on the
  // size of the test window.
  const float base = engine::ui::Canvas::Roots()[0]->scaleFactor();
  Tap("UiScale80%");
  EXPECT_EQ(ProfileStore::ReadInt("UiScale"), 80);
  EXPECT_NEAR(engine::ui::Canvas::Roots()[0]->scaleFactor(), base * 0.8f, 1e-4f)
      << "every canvas shrinks at once";
  // Two taps take each switch to 1 and back to 0, so both directions are seen to be stored.
  for (auto [button, key] : {std::pair{"ColourBlindSwitch", "ColourBlindMode"},
                             {"ReduceMotionSwitch", "ReduceMotion"},
                             {"CaptionsSwitch", "Captions"}}) {
    Tap(button);
    EXPECT_EQ(ProfileStore::ReadInt(key, -1), 1) << key;
    Tap(button);
    EXPECT_EQ(ProfileStore::ReadInt(key, -1), 0) << key;
  }
}

TEST_F(DisplaySettingsTest, StoredValuesShowAndValuesOutOfRangeReadAsTheNearestAllowed) {
  // The first row is within range and shows as stored. Then scale 10 shows as 50 and 300 as 100,
  // view 5 as 50 and 200 as 90, and interface size 400 as 150 and 0 as 80. A cap with no chip of
  // its own, 45 or -1, lights the DISPLAY chip and not the nearest number.
  struct Case {
    int renderScale, cap, uiScale, fieldOfView;
    int shownScale;
    const char* litCap;
    const char* litSize;
    int shownFov;
  } cases[] = {
      {75, 60, 125, 70, 75, "FrameRateCap60", "UiScale125%", 70},
      {10, 45, 400, 5, 50, "FrameRateCapDISPLAY", "UiScale150%", 50},
      {300, -1, 0, 200, 100, "FrameRateCapDISPLAY", "UiScale80%", 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderScale);
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("RenderScale", c.renderScale);
    ProfileStore::WriteInt("FrameRateCap", c.cap);
    ProfileStore::WriteInt("UiScale", c.uiScale);
    ProfileStore::WriteInt("FieldOfView", c.fieldOfView);
    OpenPage("SettingsTabsDISPLAY");
    EXPECT_FLOAT_EQ(Page().renderScaleSlider->value(), static_cast<float>(c.shownScale));
    EXPECT_FLOAT_EQ(Page().fieldOfViewSlider->value(), static_cast<float>(c.shownFov));
    EXPECT_TRUE(h.FindComponent<engine::ui::Toggle>(c.litCap)->isOn());
    // This toggle sits on the accessibility page while the display page is open, so its state must
    // be right before its own tab is tapped.
    EXPECT_TRUE(h.FindComponent<engine::ui::Toggle>(c.litSize)->isOn());
  }
}

TEST_F(DisplaySettingsTest, AWindowChosenByThePlayerOutlastsAQualityChoice) {
  // A stored 0 counts as a choice. It is the key being there that holds back the full screen of a
  // quality change: with the empty profile further down, the same call does switch to it.
  ProfileStore::WriteInt("FullScreen", 0);
  Open();
  auto* settings = h.FindComponent<game::GUI_Settings>("SettingsPanel");
  settings->fullScreenWithQuality = true;  // as on a phone
  settings->HighQualityGraphics();
  h.StepSeconds(0.5);
  EXPECT_FALSE(engine::Screen::fullScreen());
  ProfileStore::OpenInMemory();  // no choice of the player's: the phone's full screen comes back
  settings->HighQualityGraphics();
  h.StepSeconds(0.5);
  EXPECT_TRUE(engine::Screen::fullScreen());
}

}  // namespace
