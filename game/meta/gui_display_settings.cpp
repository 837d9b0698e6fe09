/*
 * Shows and changes the display and accessibility choices, keeping none of them itself:
 * DisplayOptions and AccessibilityOptions hold the values. The switch handlers only flip a stored
 * value, and Update moves each knob towards it on the following frames. Chips and sliders are
 * instead filled once at Start, and the slider handlers refresh the value labels after storing.
 */
#include "game/meta/gui_display_settings.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "game/meta/accessibility_options.h"
#include "game/meta/display_options.h"
#include "game/meta/gui_settings.h"

namespace game {
namespace {

void MoveKnob(engine::ui::Sprite* knob, bool on) {
  if (!knob) return;
  engine::Transform& t = knob->transform();
  // On and off lie at equal distances either side of the centre. Unscaled time keeps the knob
  // moving even when the game's time scale is zero.
  float goal = on ? GUI_Settings::kKnobOn : -GUI_Settings::kKnobOn;
  t.SetLocalPosition(
      engine::Vector3::Lerp(t.localPosition(), engine::Vec3(goal, 0.0f, 0.0f),
                            engine::Time::unscaledDeltaTime * GUI_Settings::kKnobRate));
}

// Lights the chip of `value` among `values`; a value between two chips lights the nearer one.
template <std::size_t N>
void MarkNearest(const std::vector<engine::ui::Toggle*>& chips, const int (&values)[N], int value) {
  // With 80, 100, 125 and 150, a value of 110 is 30, 10, 15 and 40 away, so 100 lights. The
  // comparison is strict, so a tie goes to the earlier chip: 90 lights 80.
  std::size_t best = 0;
  for (std::size_t i = 1; i < N; ++i) {
    if (std::abs(values[i] - value) < std::abs(values[best] - value)) best = i;
  }
  // Bounded by both lengths, so a scene with fewer or more chips than values stays within the
  // arrays.
  for (std::size_t i = 0; i < chips.size() && i < N; ++i) {
    if (chips[i]) chips[i]->SetIsOnWithoutNotify(i == best);
  }
}

void SetSlider(engine::ui::Slider* s, int v) {
  // Without notifying, so showing a stored value does not run the change handler and store it
  // again.
  if (s) s->SetValueWithoutNotify(static_cast<float>(v));
}

}  // namespace

void GUI_DisplaySettings::Start() { ShowStoredChoices(); }

void GUI_DisplaySettings::ShowStoredChoices() {
  // The frame-rate chips stand for "display" first, then the caps in rising order.
  int cap = DisplayOptions::FrameRateCap();
  // Caps need an exact match, unlike the interface scales below: a stored cap that is not in the
  // list lights no chip.
  for (std::size_t i = 0; i < frameRateCaps.size() && i < std::size(DisplayOptions::kCaps); ++i) {
    if (frameRateCaps[i]) frameRateCaps[i]->SetIsOnWithoutNotify(DisplayOptions::kCaps[i] == cap);
  }
  MarkNearest(uiScales, kUiScales, AccessibilityOptions::UiScale());
  SetSlider(renderScaleSlider, DisplayOptions::RenderScale());
  SetSlider(fieldOfViewSlider, DisplayOptions::FieldOfView());
  ShowSliderValues();
}

// The text comes from the stored options, not from the slider's position, so it has to run after a
// new value is stored.
void GUI_DisplaySettings::ShowSliderValues() {
  if (renderScaleValue)
    renderScaleValue->text = std::to_string(DisplayOptions::RenderScale()) + " %";
  if (fieldOfViewValue)
    fieldOfViewValue->text = std::to_string(DisplayOptions::FieldOfView()) + "\u00B0";
}

void GUI_DisplaySettings::Update() {
  // Without a choice of the player's, the switch shows what the screen is.
  bool fullScreen = DisplayOptions::HasFullScreenChoice() ? DisplayOptions::FullScreen()
                                                          : engine::Screen::fullScreen();
  MoveKnob(fullScreenSprite, fullScreen);
  MoveKnob(vsyncSprite, DisplayOptions::Vsync());
  MoveKnob(colourBlindSprite, AccessibilityOptions::ColourBlind());
  MoveKnob(reduceMotionSprite, AccessibilityOptions::ReduceMotion());
  MoveKnob(captionsSprite, AccessibilityOptions::Captions());
}

void GUI_DisplaySettings::FullScreenClick() {
  // Read the same way as in Update, so the first click reverses what the switch shows: with no
  // choice stored and a windowed screen, it stores full screen.
  bool now = DisplayOptions::HasFullScreenChoice() ? DisplayOptions::FullScreen()
                                                   : engine::Screen::fullScreen();
  DisplayOptions::SetFullScreen(!now);
}

void GUI_DisplaySettings::VsyncClick() { DisplayOptions::SetVsync(!DisplayOptions::Vsync()); }

void GUI_DisplaySettings::SetFrameRateCap(int framesPerSecond) {
  DisplayOptions::SetFrameRateCap(framesPerSecond);
}

void GUI_DisplaySettings::RenderScaleChanged(float percent) {
  // Rounded before the cast, which alone would cut 79.6 down to 79 instead of giving 80.
  DisplayOptions::SetRenderScale(static_cast<int>(std::lround(percent)));
  ShowSliderValues();
}

void GUI_DisplaySettings::FieldOfViewChanged(float degrees) {
  DisplayOptions::SetFieldOfView(static_cast<int>(std::lround(degrees)));
  ShowSliderValues();
}

void GUI_DisplaySettings::ColourBlindClick() {
  AccessibilityOptions::SetColourBlind(!AccessibilityOptions::ColourBlind());
}

void GUI_DisplaySettings::SetUiScale(int percent) { AccessibilityOptions::SetUiScale(percent); }

void GUI_DisplaySettings::ReduceMotionClick() {
  AccessibilityOptions::SetReduceMotion(!AccessibilityOptions::ReduceMotion());
}

void GUI_DisplaySettings::CaptionsClick() {
  AccessibilityOptions::SetCaptions(!AccessibilityOptions::Captions());
}

}  // namespace game
