/*
 * Builds two settings pages and ties their controls to one GUI_DisplaySettings component. The
 * component sits on the settings panel and not on a page, because it serves both pages and a page
 * can be inactive. Clicks and slider moves call its methods through lambdas that hold a reference
 * to it. In return its fields get pointers to the knobs, labels, sliders and chips built here, so
 * the component has to exist before the first control is made.
 */
#include "content/meta/display_settings_pages.h"

#include <string>

#include "content/widgets/menu_controls.h"
#include "content/widgets/ui_style.h"
#include "game/meta/display_options.h"
#include "game/meta/gui_display_settings.h"

namespace content {
namespace {

using game::GUI_DisplaySettings;

// The anchor at the page's centre, from which the column positions are measured.
const Vec2 kMid{0.5f, 0.5f};

// The caption and the switch take the same row of the column, so they line up. The handler is
// passed as a member pointer and copied into the click lambda, while `settings` is held by
// reference and must outlive the button. The returned knob goes into the component's field for
// that switch.
engine::ui::Sprite* KnobSwitch(GUI_DisplaySettings& settings, SettingsColumn& column,
                               const char* name, int row, const char* caption,
                               void (GUI_DisplaySettings::*click)()) {
  column.Caption(name, row, caption);
  ui::Switch s = ui::OnOffSwitch(column.ui, name, column.page, kMid, column.Control(row));
  s.button->onClick.Add([&settings, click] { (settings.*click)(); });
  return s.knob;
}

// A slider of whole numbers with its value said at its right end.
engine::ui::Slider& ValueSlider(SettingsColumn& column, const char* name, int row, float min,
                                float max, engine::ui::Label*& value) {
  // With positions taken as centres, the 220 wide track runs from 150 left of the control point to
  // 70 right of it. The 100 wide value label, centred 130 to the right, starts at 80 and so leaves
  // a gap of 10.
  auto& slider = column.ui.Slider(name, column.page, kMid, column.Control(row) - Vec2(40, 0), 220);
  slider.minValue = min;
  slider.maxValue = max;
  slider.wholeNumbers = true;
  // The label starts empty and goes out through `value`, which lets the caller pass the
  // component's field directly.
  value =
      &column.ui.Text(std::string(name) + "Value", column.page, kMid,
                      column.Control(row) + Vec2(130, 0), {100, 40}, "", style::kBody, "display");
  value->color = style::kText;
  return slider;
}

}  // namespace

GUI_DisplaySettings& BuildDisplaySettingsPages(ui::UiBuilder& ui, SettingsPages& pages) {
  GameObject& display = pages.AddPage("SettingsDisplayPage", "DISPLAY");
  auto& settings = pages.panel().AddComponent<GUI_DisplaySettings>();
  auto left = SettingsColumn::Left(ui, display), right = SettingsColumn::Right(ui, display);

  left.Heading("ScreenHeading", "SCREEN");
  settings.fullScreenSprite = KnobSwitch(settings, left, "FullScreenSwitch", 0, "FULL SCREEN",
                                         &GUI_DisplaySettings::FullScreenClick);
  settings.vsyncSprite =
      KnobSwitch(settings, left, "VsyncSwitch", 1, "VSYNC", &GUI_DisplaySettings::VsyncClick);
  left.Caption("FrameRate", 2, "FRAME RATE");
  std::vector<ui::Choice> caps;
  // A cap of 0 reads "DISPLAY", any other cap reads as its number. The lambda copies `cap`, since
  // the loop variable is gone by the time of a click.
  for (int cap : game::DisplayOptions::kCaps) {
    caps.push_back({cap == 0 ? "DISPLAY" : std::to_string(cap),
                    [&settings, cap] { settings.SetFrameRateCap(cap); }});
  }
  // Moving the 370 wide row 20 to the right puts its left edge 165 left of the control point, the
  // same edge a 330 wide row has.
  settings.frameRateCaps = ui::SegmentedChoice(ui, "FrameRateCap", display, kMid,
                                               left.Control(2) + Vec2(20, 0), 370, std::move(caps));

  right.Heading("PictureHeading", "PICTURE");
  right.Caption("RenderScale", 0, "RENDER SCALE");
  auto& scale = ValueSlider(right, "RenderScaleSlider", 0, game::DisplayOptions::kMinRenderScale,
                            game::DisplayOptions::kMaxRenderScale, settings.renderScaleValue);
  // Added after ValueSlider has set the range, so setting the limits cannot call the component
  // while the page is being built.
  scale.onValueChanged.Add([&settings](float v) { settings.RenderScaleChanged(v); });
  settings.renderScaleSlider = &scale;
  right.Caption("FieldOfView", 1, "FIELD OF VIEW");
  auto& fov = ValueSlider(right, "FieldOfViewSlider", 1, game::DisplayOptions::kMinFieldOfView,
                          game::DisplayOptions::kMaxFieldOfView, settings.fieldOfViewValue);
  fov.onValueChanged.Add([&settings](float v) { settings.FieldOfViewChanged(v); });
  settings.fieldOfViewSlider = &fov;

  // The display page was added before this one, so this page starts inactive until its tab is
  // chosen.
  GameObject& access = pages.AddPage("SettingsAccessibilityPage", "ACCESSIBILITY");
  auto aLeft = SettingsColumn::Left(ui, access), aRight = SettingsColumn::Right(ui, access);
  aLeft.Heading("SeeingHeading", "SEEING AND HEARING");
  settings.colourBlindSprite =
      KnobSwitch(settings, aLeft, "ColourBlindSwitch", 0, "COLOUR-BLIND SAFE",
                 &GUI_DisplaySettings::ColourBlindClick);
  settings.reduceMotionSprite =
      KnobSwitch(settings, aLeft, "ReduceMotionSwitch", 1, "REDUCE MOTION",
                 &GUI_DisplaySettings::ReduceMotionClick);
  settings.captionsSprite = KnobSwitch(settings, aLeft, "CaptionsSwitch", 2, "CAPTIONS",
                                       &GUI_DisplaySettings::CaptionsClick);
  aRight.Heading("SizeHeading", "SIZE");
  aRight.Caption("UiScale", 0, "UI SCALE");
  std::vector<ui::Choice> sizes;
  // The value is passed on as a whole percentage, not a fraction: 125 would read "125%" and call
  // SetUiScale(125).
  for (int percent : GUI_DisplaySettings::kUiScales) {
    sizes.push_back(
        {std::to_string(percent) + "%", [&settings, percent] { settings.SetUiScale(percent); }});
  }
  settings.uiScales =
      ui::SegmentedChoice(ui, "UiScale", access, kMid, aRight.Control(0), 330, std::move(sizes));
  // Every screen is laid out for the whole screen: a larger size cannot always be had.
  auto& note = ui.Text("UiScaleNote", access, kMid,
                       {SettingsColumn::kCaptionX + aRight.offset + 300.0f, SettingsColumn::Row(1)},
                       {600, 40}, "Screens grow only as far as they still fit.", style::kSmall);
  // The 600 wide box is centred 300 right of the caption edge, so left-aligned text starts at that
  // edge: -570 + 600 = 30 in the right column.
  note.horizontalAlign = engine::ui::HorizontalAlign::Left;
  note.color = style::kTextDim;
  return settings;
}

}  // namespace content
