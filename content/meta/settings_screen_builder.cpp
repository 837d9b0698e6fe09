/*
 * Builds the settings screen: the game page here, the remaining pages through their own builders,
 * then the tabs and the bottom buttons. GUI_Settings is added to the panel first, since the click
 * handlers refer to it and its fields receive the widgets as they are made. The order of the page
 * builders sets the order of the tabs, and the tab row has to come after the last of them.
 */
#include "content/meta/settings_screen_builder.h"

#include "content/meta/controls_page_builder.h"
#include "content/meta/display_settings_pages.h"
#include "content/meta/settings_pages.h"
#include "content/widgets/menu_controls.h"
#include "content/widgets/ui_style.h"
#include "game/meta/gui_settings.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using game::GUI_Settings;

GUI_Settings& BuildSettingsScreen(ui::UiBuilder& ui, GameObject& panel,
                                  engine::ui::TweenAlpha* fade, GameObject& canvas,
                                  std::function<void()> openCredits) {
  auto& settings = panel.AddComponent<GUI_Settings>();
  settings.settingPanel = fade;
  // Needed only while building: the tabs keep the page list alive by themselves after this object
  // is gone.
  SettingsPages pages(ui, panel);
  GameObject& general = pages.AddPage("SettingsGamePage", "GAME");
  auto left = SettingsColumn::Left(ui, general), right = SettingsColumn::Right(ui, general);
  const Vec2 mid{0.5f, 0.5f};

  left.Heading("DrivingHeading", "DRIVING");
  left.Caption("Steering", 0, "STEERING");
  // The chips come back in the order of the list, and the indices below rely on it: moving an
  // entry means moving its index too.
  auto scheme = ui::SegmentedChoice(ui, "Scheme", general, mid, left.Control(0), 330,
                                    {{"BUTTONS", [&settings] { settings.SetButtonControls(); }},
                                     {"WHEEL", [&settings] { settings.SetSteeringControls(); }},
                                     {"TILT", [&settings] { settings.SetTiltControls(); }}});
  settings.buttons = scheme[0];
  settings.steering = scheme[1];
  settings.tilt = scheme[2];

  // The outer lambda may capture everything by reference because it is called only inside this
  // function. The click handler outlives the call, so it takes a copy of `click` and a reference
  // to the component itself.
  auto knobSwitch = [&](const char* name, int row, const char* caption,
                        void (GUI_Settings::*click)()) {
    left.Caption(name, row, caption);
    ui::Switch s = ui::OnOffSwitch(ui, name, general, mid, left.Control(row));
    s.button->onClick.Add([&settings, click] { (settings.*click)(); });
    return s.knob;
  };
  settings.accelerationSprite =
      knobSwitch("AccelerationSwitch", 1, "GAS PEDAL", &GUI_Settings::AccelerationClick);
  settings.driveModeSprite =
      knobSwitch("DriveModeSwitch", 2, "LEFT-HANDED", &GUI_Settings::DriveModeClick);
  settings.horizonTiltSprite =
      knobSwitch("HorizonSwitch", 3, "HORIZON TILT", &GUI_Settings::HorizonClick);

  left.Caption("TiltSensitivity", 4, "TILT SENSITIVITY");
  // Rows step down by 76 from 150, so row 4 lies at 150 - 304 = -154. No listener is added to this
  // slider or to the two sound sliders; the component gets the slider and its bar instead.
  auto& tiltSlider = ui.Slider("TiltSlider", general, mid, left.Control(4), 300);
  settings.tiltSliders = &tiltSlider;
  // A borrowed pointer: the slider's own handle stays with the slider.
  settings.tiltFillBar = tiltSlider.fill.get();

  right.Heading("SoundHeading", "SOUND, PICTURE AND TRAFFIC");
  right.Caption("Volume", 0, "VOLUME");
  auto& volume = ui.Slider("VolumeSlider", general, mid, right.Control(0), 300);
  settings.volumeSlider = &volume;
  settings.volumeFillBar = volume.fill.get();
  right.Caption("Music", 1, "MUSIC");
  auto& music = ui.Slider("MusicSlider", general, mid, right.Control(1), 300);
  settings.musicSlider = &music;
  settings.musicFillBar = music.fill.get();

  right.Caption("Graphics", 2, "GRAPHICS");
  auto quality = ui::SegmentedChoice(ui, "Quality", general, mid, right.Control(2), 330,
                                     {{"LOW", [&settings] { settings.LowQualityGraphics(); }},
                                      {"MEDIUM", [&settings] { settings.MedQualityGraphics(); }},
                                      {"HIGH", [&settings] { settings.HighQualityGraphics(); }}});
  // The same rule as for the steering chips: LOW, MEDIUM and HIGH are 0, 1 and 2.
  settings.low = quality[0];
  settings.med = quality[1];
  settings.high = quality[2];

  right.Caption("Difficulty", 3, "TRAFFIC");
  auto difficulty = ui::SegmentedChoice(ui, "Difficulty", general, mid, right.Control(3), 330,
                                        {{"LIGHT", [&settings] { settings.SetLowDifficulty(); }},
                                         {"BUSY", [&settings] { settings.SetMediumDifficulty(); }},
                                         {"HEAVY", [&settings] { settings.SetHardDifficulty(); }}});
  settings.easy = difficulty[0];
  settings.medium = difficulty[1];
  settings.hard = difficulty[2];
  // A fresh profile stores 0 for these three without marking a toggle: show the choice it means.
  settings.buttons->SetIsOnWithoutNotify(true);
  // Marking without notifying keeps SetButtonControls, LowQualityGraphics and SetLowDifficulty
  // from running while the screen is being built, so showing a default does not apply it.
  settings.low->SetIsOnWithoutNotify(true);
  settings.easy->SetIsOnWithoutNotify(true);

  // These add their pages after the game page, which therefore stays the first tab and the one
  // shown at the start.
  BuildDisplaySettingsPages(ui, pages);
  BuildControlsSettingsPage(ui, pages);
  // Reads the finished page list, so a page added after this call would get no tab.
  pages.BuildTabs();

  // Placed on the panel and not on a page, so APPLY and CREDITS stay in view whichever tab is
  // chosen.
  ui.Button("SettingsApply", panel, {1.0f, 0.0f}, {-130, 50}, {200, 64}, "APPLY")
      .onClick.Add([&settings] { settings.SettingsApplyButton(); });
  ui.Button("SettingsCredits", panel, {0.5f, 0.0f}, {0, 50}, {220, 64}, "CREDITS")
      .onClick.Add([openCredits = std::move(openCredits)] {
        // Calling an empty std::function throws, so without a callback the button does nothing.
        if (openCredits) openCredits();
      });

  auto& notice =
      ui.Plate("QualityChange", canvas, {0.5f, 0.0f}, {0, 150}, {520, 60}, style::kPlateLight);
  // Above the depths of 140 and 150 that the awards and rate-us covers use.
  notice.GetComponent<engine::ui::Widget>()->depth = 200;
  ui.Text("QualityChangeText", notice.gameObject(), {0.5f, 0.5f}, {0, 0}, {500, 50},
          "APPLYING GRAPHICS QUALITY", style::kBody);
  settings.qualityChange = &notice.gameObject();
  // Switched off as a whole, text included; the component has the object and can turn it on.
  notice.gameObject().SetActive(false);
  return settings;
}

}  // namespace content
