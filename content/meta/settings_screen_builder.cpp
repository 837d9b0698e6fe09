#include "content/meta/settings_screen_builder.h"

#include "content/widgets/menu_controls.h"
#include "content/widgets/ui_style.h"
#include "game/meta/gui_settings.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using game::GUI_Settings;

// Two columns about the screen's centre; rows from the top down.
constexpr float kColumn = 300.0f;
constexpr float kCaptionX = -kColumn - 270.0f;
constexpr float kControlX = -kColumn + 130.0f;
constexpr float kRowTop = 150.0f;
constexpr float kRowStep = 76.0f;

float Row(int i) { return kRowTop - kRowStep * static_cast<float>(i); }

struct Column {
  ui::UiBuilder& ui;
  GameObject& panel;
  float offset;  // 0 left column, 2 × kColumn right column

  void Heading(const std::string& name, const std::string& text) {
    auto& l = ui.Text(name, panel, {0.5f, 0.5f}, {kCaptionX + offset + 200.0f, Row(0) + 62.0f},
                      {400, 40}, text, style::kSmall, "display");
    l.horizontalAlign = engine::ui::HorizontalAlign::Left;
    l.color = style::kAccent;
  }
  void Caption(const std::string& name, int row, const std::string& text) {
    ui::RowCaption(ui, name + "Caption", panel, {0.5f, 0.5f}, {kCaptionX + offset, Row(row)}, text);
  }
  Vec2 Control(int row) const { return {kControlX + offset, Row(row)}; }
};

}  // namespace

GUI_Settings& BuildSettingsScreen(ui::UiBuilder& ui, GameObject& panel,
                                  engine::ui::TweenAlpha* fade, GameObject& canvas,
                                  std::function<void()> openCredits) {
  auto& settings = panel.AddComponent<GUI_Settings>();
  settings.settingPanel = fade;
  Column left{ui, panel, 0.0f}, right{ui, panel, 2.0f * kColumn};
  const Vec2 mid{0.5f, 0.5f};

  left.Heading("DrivingHeading", "DRIVING");
  left.Caption("Steering", 0, "STEERING");
  auto scheme = ui::SegmentedChoice(ui, "Scheme", panel, mid, left.Control(0), 330,
                                    {{"BUTTONS", [&settings] { settings.SetButtonControls(); }},
                                     {"WHEEL", [&settings] { settings.SetSteeringControls(); }},
                                     {"TILT", [&settings] { settings.SetTiltControls(); }}});
  settings.buttons = scheme[0];
  settings.steering = scheme[1];
  settings.tilt = scheme[2];

  auto knobSwitch = [&](const char* name, int row, const char* caption,
                        void (GUI_Settings::*click)()) {
    left.Caption(name, row, caption);
    ui::Switch s = ui::OnOffSwitch(ui, name, panel, mid, left.Control(row));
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
  auto& tiltSlider = ui.Slider("TiltSlider", panel, mid, left.Control(4), 300);
  settings.tiltSliders = &tiltSlider;
  settings.tiltFillBar = tiltSlider.fill.get();

  right.Heading("SoundHeading", "SOUND, PICTURE AND TRAFFIC");
  right.Caption("Volume", 0, "VOLUME");
  auto& volume = ui.Slider("VolumeSlider", panel, mid, right.Control(0), 300);
  settings.volumeSlider = &volume;
  settings.volumeFillBar = volume.fill.get();
  right.Caption("Music", 1, "MUSIC");
  auto& music = ui.Slider("MusicSlider", panel, mid, right.Control(1), 300);
  settings.musicSlider = &music;
  settings.musicFillBar = music.fill.get();

  right.Caption("Graphics", 2, "GRAPHICS");
  auto quality = ui::SegmentedChoice(ui, "Quality", panel, mid, right.Control(2), 330,
                                     {{"LOW", [&settings] { settings.LowQualityGraphics(); }},
                                      {"MEDIUM", [&settings] { settings.MedQualityGraphics(); }},
                                      {"HIGH", [&settings] { settings.HighQualityGraphics(); }}});
  settings.low = quality[0];
  settings.med = quality[1];
  settings.high = quality[2];

  right.Caption("Difficulty", 3, "TRAFFIC");
  auto difficulty = ui::SegmentedChoice(ui, "Difficulty", panel, mid, right.Control(3), 330,
                                        {{"LIGHT", [&settings] { settings.SetLowDifficulty(); }},
                                         {"BUSY", [&settings] { settings.SetMediumDifficulty(); }},
                                         {"HEAVY", [&settings] { settings.SetHardDifficulty(); }}});
  settings.easy = difficulty[0];
  settings.medium = difficulty[1];
  settings.hard = difficulty[2];
  // A fresh profile stores 0 for these three without marking a toggle: show the choice it means.
  settings.buttons->SetIsOnWithoutNotify(true);
  settings.low->SetIsOnWithoutNotify(true);
  settings.easy->SetIsOnWithoutNotify(true);

  ui.Button("SettingsApply", panel, {1.0f, 0.0f}, {-130, 50}, {200, 64}, "APPLY")
      .onClick.Add([&settings] { settings.SettingsApplyButton(); });
  ui.Button("SettingsCredits", panel, {0.5f, 0.0f}, {0, 50}, {220, 64}, "CREDITS")
      .onClick.Add([openCredits = std::move(openCredits)] {
        if (openCredits) openCredits();
      });

  auto& notice =
      ui.Plate("QualityChange", canvas, {0.5f, 0.0f}, {0, 150}, {520, 60}, style::kPlateLight);
  notice.GetComponent<engine::ui::Widget>()->depth = 200;
  ui.Text("QualityChangeText", notice.gameObject(), {0.5f, 0.5f}, {0, 0}, {500, 50},
          "APPLYING GRAPHICS QUALITY", style::kBody);
  settings.qualityChange = &notice.gameObject();
  notice.gameObject().SetActive(false);
  return settings;
}

}  // namespace content
