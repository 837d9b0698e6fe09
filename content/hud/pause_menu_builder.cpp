#include "content/hud/pause_menu_builder.h"

#include "content/hud/key_strip_builder.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/run_state.h"
#include "game/results/gui_pause_menu.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using game::GUI_PauseMenu;

// The options page is a grid of rows: a caption column on the left, and the value column
// (a slider across it, or up to three choices in equal cells) filling the rest of the page.
constexpr float kCaptionX = 210.0f;  // centre of the caption column, 80..340
constexpr float kCaptionWidth = 260.0f;
constexpr float kValueLeft = 350.0f;  // the value column: 350..1030 of the 1100-wide page
constexpr float kValueWidth = 680.0f;
constexpr float kCellWidth = kValueWidth / 3.0f;

void RowCaption(ui::UiBuilder& ui, GameObject& parent, const std::string& name, float y,
                const char* caption) {
  ui.Text(name + "Caption", parent, {0.0f, 1.0f}, {kCaptionX, y}, {kCaptionWidth, 40}, caption,
          style::kBody)
      .horizontalAlign = engine::ui::HorizontalAlign::Left;
}

// A row of toggles in one group; `handlers` run when their toggle is turned on.
std::vector<engine::ui::Toggle*> ChoiceRow(
    ui::UiBuilder& ui, engine::Scene& scene, GameObject& parent, const char* name, float y,
    const char* caption, std::vector<std::pair<const char*, std::function<void()>>> choices) {
  RowCaption(ui, parent, name, y, caption);
  GameObject& groupObject = scene.CreateObject(std::string(name) + "Group", &parent.transform());
  auto& group = groupObject.AddComponent<engine::ui::ToggleGroup>();
  std::vector<engine::ui::Toggle*> toggles;
  float x = kValueLeft + kCellWidth * 0.5f;
  for (auto& [label, handler] : choices) {
    auto& t = ui.Toggle(std::string(name) + label, parent, {0.0f, 1.0f}, {x, y}, label);
    t.SetGroup(&group);
    t.onValueChanged.Add([handler = handler](bool on) {
      if (on) handler();
    });
    toggles.push_back(&t);
    x += kCellWidth;
  }
  return toggles;
}

}  // namespace

GUI_PauseMenu& BuildPauseMenu(engine::Scene& scene, GameObject& canvas,
                              game::GameplayHandler& gameplay, game::MyInputManager* inputs,
                              engine::ui::TweenAlpha* controlsFade, GameObject* hud) {
  ui::UiBuilder ui(scene);
  GameObject& holder = scene.CreateObject("PauseMenu", &canvas.transform());
  auto& menu = holder.AddComponent<GUI_PauseMenu>();
  menu.gameplayHandler = &gameplay;
  menu.inputs = inputs;
  menu.mainControls = controlsFade;

  auto& pause =
      ui.Button("pauseButton", hud ? *hud : canvas, {0.5f, 1.0f}, {-160, -56}, {64, 64}, "II");
  // Escape and the pad's start press it too: a second press goes back or resumes.
  pause.onClick.Add([&menu] { menu.BackKey(); });

  // The panel: a dark plate over the whole screen, faded in while paused.
  auto& cover = ui.Fill("PausePanel", canvas);
  cover.depth = 120;  // over the start sequence's black cover: a run paused while it fades in still
                      // shows the menu
  cover.raycastTarget = true;
  // The menu's buttons and the key strip under them need this much room: a larger UI scale
  // grows them as far as the screen still offers it.
  cover.minimumSize = {1200.0f, 660.0f};
  cover.alpha = 0.0f;
  auto& shade = cover.gameObject().AddComponent<engine::ui::Sprite>();
  shade.color = {0.02f, 0.03f, 0.06f, 0.8f};
  menu.pauseMenu = &ui.Fade(cover.gameObject(), 0.25f, true);

  auto& buttonsPage = ui.Node("PauseButtons", cover.gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 500});
  menu.pauseButtons = &buttonsPage.gameObject();
  ui.Text("PausedTitle", buttonsPage.gameObject(), {0.5f, 1.0f}, {0, -40}, {600, 90}, "PAUSED",
          style::kHeading * 1.3f, "display");
  struct Entry {
    const char* name;
    const char* caption;
    std::function<void()> action;
  } entries[] = {
      {"ResumeButton", "RESUME", [&menu] { menu.ResumeGameButton(); }},
      {"RestartButton", "RESTART", [&menu] { menu.RestartGameButton(); }},
      {"OptionsButton", "OPTIONS", [&menu] { menu.OptionsButton(); }},
      // Named apart from the results' MAIN MENU in the same scene, so each can be pressed by name.
      {"PauseMainMenuButton", "MAIN MENU", [&menu] { menu.MainMenuButton(); }},
  };
  BuildKeyStrip(ui, buttonsPage.gameObject(), "PauseKeyStrip", {0.5f, 0.0f}, {0, -50});
  float y = 60.0f;
  for (auto& e : entries) {
    ui.Button(e.name, buttonsPage.gameObject(), {0.5f, 0.5f}, {0, y}, {320, 68}, e.caption)
        .onClick.Add(e.action);
    y -= 84.0f;
  }

  // The options page.
  auto& options = ui.Plate("OptionsPanel", cover.gameObject(), {0.5f, 0.5f}, {0, 0}, {1100, 640},
                           style::kPlate);
  GameObject& page = options.gameObject();
  menu.optionsPanel = &page;
  ui.Text("OptionsTitle", page, {0.5f, 1.0f}, {0, -40}, {600, 60}, "OPTIONS", style::kTitle,
          "display");
  // The slider's knob overhangs its track by half its width at either end.
  auto slider = [&](const char* name, const char* caption, float yy) {
    RowCaption(ui, page, name, yy, caption);
    return &ui.Slider(name, page, {0.0f, 1.0f}, {kValueLeft + kValueWidth * 0.5f, yy},
                      kValueWidth - 60.0f);
  };
  menu.volumeSlider = slider("VolumeSlider", "VOLUME", -110);
  menu.musicSlider = slider("MusicSlider", "MUSIC", -165);
  menu.tiltSliders = slider("TiltSlider", "TILT SENSITIVITY", -220);
  auto quality = ChoiceRow(ui, scene, page, "Quality", -285, "GRAPHICS",
                           {{"LOW", [&menu] { menu.GraphicsNormal(); }},
                            {"MEDIUM", [&menu] { menu.GraphicsBetter(); }},
                            {"HIGH", [&menu] { menu.GraphicsGreat(); }}});
  menu.low = quality[0];
  menu.med = quality[1];
  menu.high = quality[2];
  auto acc = ChoiceRow(ui, scene, page, "Acceleration", -345, "ACCELERATION",
                       {{"AUTO", [&menu] { menu.AccelerationAuto(); }},
                        {"MANUAL", [&menu] { menu.AccelerationManual(); }}});
  menu.accAuto = acc[0];
  menu.accManual = acc[1];
  auto side = ChoiceRow(
      ui, scene, page, "Side", -405, "CONTROLS SIDE",
      {{"LEFT", [&menu] { menu.DriveModeLeft(); }}, {"RIGHT", [&menu] { menu.DriveModeRight(); }}});
  menu.controlsLeft = side[0];
  menu.controlsRight = side[1];
  auto horizon = ChoiceRow(
      ui, scene, page, "Horizon", -465, "HORIZON TILT",
      {{"ON", [&menu] { menu.HorizonTiltOn(); }}, {"OFF", [&menu] { menu.HorizonTiltOff(); }}});
  menu.horizonOn = horizon[0];
  menu.horizonOff = horizon[1];
  auto scheme = ChoiceRow(ui, scene, page, "Scheme", -525, "STEERING",
                          {{"BUTTONS", [&menu] { menu.ControlsButtons(); }},
                           {"WHEEL", [&menu] { menu.ControlsSteering(); }},
                           {"TILT", [&menu] { menu.ControlsTilt(); }}});
  menu.buttons = scheme[0];
  menu.steering = scheme[1];
  menu.tilt = scheme[2];
  ui.Button("OptionsBackButton", page, {0.5f, 0.0f}, {0, 50}, {240, 60}, "BACK")
      .onClick.Add([&menu] { menu.OptionsBackButton(); });
  page.SetActive(false);

  auto& notice =
      ui.Plate("QualityChange", canvas, {0.5f, 0.0f}, {0, 160}, {520, 60}, style::kPlateLight);
  notice.gameObject().GetComponent<engine::ui::Widget>()->depth = 130;
  ui.Text("QualityChangeText", notice.gameObject(), {0.5f, 0.5f}, {0, 0}, {500, 50},
          "APPLYING GRAPHICS QUALITY", style::kBody);
  menu.qualityChnage = &notice.gameObject();
  notice.gameObject().SetActive(false);
  return menu;
}

}  // namespace content
