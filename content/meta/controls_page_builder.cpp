/*
 * Lays out the key and pad bindings as a grid of buttons and wires them to a GUI_ControlsSettings
 * component on the page. Each action from ControlBindings gives one row of three cells, and each
 * cell is recorded in settings.cells; a click passes on the cell's index there. The pad sliders,
 * the message line and the defaults button are built after the grid and use the same component.
 */
#include "content/meta/controls_page_builder.h"

#include <string>

#include "content/widgets/menu_controls.h"
#include "content/widgets/ui_style.h"
#include "game/meta/gui_controls_settings.h"
#include "game/vehicle/control_bindings.h"

namespace content {
namespace {

using game::ControlBindings;
using game::GUI_ControlsSettings;

constexpr Vec2 kMid{0.5f, 0.5f};
// Columns about the page's centre: the action, its two keys, its pad button; the pad's
// settings on the right.
constexpr float kActionX = -570.0f;
constexpr float kKeyX = -170.0f;
constexpr float kSecondKeyX = 20.0f;
constexpr float kPadX = 235.0f;
constexpr float kPadSettingsX = 485.0f;
constexpr Vec2 kKeyCell{176.0f, 38.0f};
constexpr Vec2 kPadCell{220.0f, 38.0f};
constexpr float kHeaderY = 222.0f;
// Rows go down from here by kRowStep: the first is at 184, the second at 142, the third at 100.
constexpr float kRowTop = 184.0f;
constexpr float kRowStep = 42.0f;

}  // namespace

GUI_ControlsSettings& BuildControlsSettingsPage(ui::UiBuilder& ui, SettingsPages& pages) {
  GameObject& page = pages.AddPage("SettingsControlsPage", "CONTROLS");
  auto& settings = page.AddComponent<GUI_ControlsSettings>();
  settings.okColour = style::kAccent;
  settings.refusedColour = style::kDanger;
  settings.messageColour = style::kText;

  auto header = [&](const char* name, float x, const char* text) {
    auto& l = ui.Text(name, page, kMid, {x, kHeaderY}, {220, 30}, text, style::kSmall, "display");
    l.color = style::kAccent;
  };
  header("ControlsHeaderKey", kKeyX, "KEY");
  header("ControlsHeaderSecondKey", kSecondKeyX, "ALSO");
  header("ControlsHeaderPad", kPadX, "PAD");

  int row = 0;
  for (const game::ControlAction& action : ControlBindings::actions()) {
    const float y = kRowTop - kRowStep * static_cast<float>(row++);
    ui::RowCaption(ui, "Controls" + action.name + "Caption", page, kMid, {kActionX, y},
                   action.label, 240.0f);
    // Each entry ties a column to a binding slot: two key slots, 0 and 1, and pad slot 0. The
    // suffix keeps the three button names of a row distinct.
    struct Slot {
      const char* suffix;
      ControlBindings::Device device;
      int slot;
      float x;
      Vec2 size;
    } slots[] = {{"Key", ControlBindings::Device::Keys, 0, kKeyX, kKeyCell},
                 {"SecondKey", ControlBindings::Device::Keys, 1, kSecondKeyX, kKeyCell},
                 {"Pad", ControlBindings::Device::Pad, 0, kPadX, kPadCell}};
    for (const Slot& s : slots) {
      auto& cell =
          ui.Button("Controls" + action.name + s.suffix, page, kMid, {s.x, y}, s.size, "-");
      auto* label = cell.gameObject().GetComponentInChildren<engine::ui::Label>(true);
      // A button without a label still gets its cell, with a null label pointer.
      if (label) {
        label->fontSize = style::kSmall;
        settings.textColour = label->color;  // the buttons' own ink
      }
      if (action.fixed) {
        cell.interactable = false;  // shown for what it is, but kept
      } else {
        // Taken before the push_back below, so it is the place this cell is about to fill; after
        // the push it would point one past it. It is captured by value because it changes with
        // each cell.
        const int index = static_cast<int>(settings.cells.size());
        cell.onClick.Add([&settings, index] { settings.CellButton(index); });
      }
      settings.cells.push_back({action.name, s.device, s.slot, label, &cell});
    }
  }

  // Puts the caption 36 above its slider and returns the slider for the component to keep.
  auto padRow = [&](const char* name, const char* caption, float y) {
    auto& l = ui.Text(std::string(name) + "Caption", page, kMid, {kPadSettingsX, y + 36}, {260, 30},
                      caption, style::kSmall, "display");
    l.color = style::kAccent;
    return &ui.Slider(std::string(name) + "Slider", page, kMid, {kPadSettingsX, y}, 230);
  };
  settings.padSensitivity = padRow("PadSensitivity", "PAD STEERING", 130.0f);
  settings.padDeadZone = padRow("PadDeadZone", "PAD DEAD ZONE", 30.0f);
  auto& note =
      ui.Text("ControlsStickNote", page, kMid, {kPadSettingsX, -60}, {260, 90},
              "The left stick steers,\nthe triggers press gas\nand brake part way.", style::kSmall);
  note.color = style::kTextDim;

  // Leaves room for nine rows: the ninth is at 184 - 8 * 42 = -152 and this line at -196. A tenth
  // row, at -194, would run into it.
  settings.message = &ui.Text("ControlsMessage", page, kMid, {0, kRowTop - kRowStep * 9.0f - 2.0f},
                              {1000, 34}, "", style::kBody);
  // Between the screen's BACK and CREDITS.
  ui.Button("ControlsDefaultsButton", page, {0.0f, 0.0f}, {360, 50}, {260, 64}, "RESTORE DEFAULTS")
      .onClick.Add([&settings] { settings.RestoreDefaultsButton(); });
  return settings;
}

}  // namespace content
