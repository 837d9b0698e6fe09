#pragma once
// The main menu's settings screen: control scheme, automatic or manual acceleration, the side
// of the driving controls, horizon tilt, tilt sensitivity, master and music volume, graphics
// quality and difficulty, all kept in the profile. The volumes are heard at once while their
// sliders move but stored only when the screen closes; the quality changes a moment after it
// is chosen. The pause menu of a run offers the same switches and writes the same keys.
#include "engine/core/component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Slider;
class Sprite;
class Toggle;
class TweenAlpha;
}  // namespace engine::ui

namespace game {

class GUI_TopBar;

class GUI_Settings : public engine::Component {
 public:
  // Where a switch's knob rests when its key is 1 (on) and otherwise (off), in local units.
  static constexpr float kKnobOn = 20.0f;
  static constexpr float kKnobRate = 5.0f;
  static constexpr float kQualityNoticeSeconds = 2.0f;
  static constexpr float kQualityDelaySeconds = 0.25f;

  // Scene settings.
  engine::AudioSource *mainMenuMusic = nullptr, *garageMusic = nullptr;
  engine::GameObject* qualityChange = nullptr;
  engine::ui::Sprite *horizonTiltSprite = nullptr, *accelerationSprite = nullptr,
                     *driveModeSprite = nullptr;
  engine::ui::Slider *musicSlider = nullptr, *volumeSlider = nullptr, *tiltSliders = nullptr;
  engine::ui::Sprite *musicFillBar = nullptr, *volumeFillBar = nullptr, *tiltFillBar = nullptr;
  engine::ui::Toggle *low = nullptr, *med = nullptr, *high = nullptr;
  engine::ui::Toggle *easy = nullptr, *medium = nullptr, *hard = nullptr;
  engine::ui::Toggle *buttons = nullptr, *tilt = nullptr, *steering = nullptr;
  engine::ui::TweenAlpha* settingPanel = nullptr;
  GUI_TopBar* topBarScript = nullptr;
  // A quality choice also takes the screen full (a phone); a desktop window stays as it is.
  bool fullScreenWithQuality = true;

  void Start() override;
  void Update() override;

  // Button handlers.
  void SettingsButton();
  void SettingsCloseButton();
  void SettingsApplyButton();
  void HorizonClick();
  void AccelerationClick();
  void DriveModeClick();
  void LowQualityGraphics();
  void MedQualityGraphics();
  void HighQualityGraphics();
  void SetLowDifficulty();
  void SetMediumDifficulty();
  void SetHardDifficulty();
  void SetButtonControls();
  void SetSteeringControls();
  void SetTiltControls();

 private:
  void WriteMissingDefaults();
  void ShowStoredVolumes();
  void MarkStoredDifficulty();
  void ApplyStoredQuality();
  void MarkStoredControls();
  void StoreSliders();
  void ChooseQuality(int level);
  engine::Routine HideQualityNotice();
  engine::Routine ApplyQuality(int level);
};

}  // namespace game
