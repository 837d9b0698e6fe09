#pragma once
// The display and accessibility pages of the settings screen. Every choice is stored under its
// own profile key and applied the moment it is made: the window, the renderer and the canvases
// follow at once, the run reads the rest (field of view, colour-blind look, reduce motion,
// captions) where it acts.
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine::ui

namespace game {

class GUI_DisplaySettings : public engine::Component {
 public:
  // Scene settings: the knobs of the on/off switches, the choice rows, the sliders and the
  // labels that say a slider's value.
  engine::ui::Sprite *fullScreenSprite = nullptr, *vsyncSprite = nullptr,
                     *colourBlindSprite = nullptr, *reduceMotionSprite = nullptr,
                     *captionsSprite = nullptr;
  std::vector<engine::ui::Toggle*> frameRateCaps;  // in the order of DisplayOptions::kCaps
  std::vector<engine::ui::Toggle*> uiScales;       // in the order of kUiScales
  engine::ui::Slider *renderScaleSlider = nullptr, *fieldOfViewSlider = nullptr;
  engine::ui::Label *renderScaleValue = nullptr, *fieldOfViewValue = nullptr;

  static constexpr int kUiScales[] = {80, 100, 125, 150};

  void Start() override;
  void Update() override;

  // Button handlers.
  void FullScreenClick();
  void VsyncClick();
  void SetFrameRateCap(int framesPerSecond);
  void RenderScaleChanged(float percent);
  void FieldOfViewChanged(float degrees);
  void ColourBlindClick();
  void SetUiScale(int percent);
  void ReduceMotionClick();
  void CaptionsClick();

 private:
  void ShowStoredChoices();
  void ShowSliderValues();
};

}  // namespace game
