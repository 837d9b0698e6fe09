#pragma once
// The pause menu of a run: pause and the slow resume, restart, the way back to the menu, and
// an options page with the driving, sound and graphics settings. When the gameplay scene
// starts it applies the stored settings to the run, so it is also where a run's controls and
// graphics are first set up.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine {
class AudioSource;
namespace ui {
class Slider;
class Sprite;
class Toggle;
class TweenAlpha;
}  // namespace ui
}  // namespace engine

namespace game {

class GameplayHandler;
class MyInputManager;

class GUI_PauseMenu : public engine::Component {
 public:
  // Scene references.
  std::vector<engine::MeshRenderer*> roads;
  engine::MaterialAsset mobileDiffuseShader;  // the road at low and medium quality
  engine::MaterialAsset standardShader;       // the road at high quality
  engine::GameObject* qualityChnage = nullptr;
  // A quality level applied also takes the screen full (a phone); a desktop window stays as it
  // is, as the hub's settings page leaves it.
  bool fullScreenWithQuality = false;
  engine::GameObject* optionsPanel = nullptr;
  engine::GameObject* pauseButtons = nullptr;
  engine::AudioSource* gamePlayMusic = nullptr;
  engine::ui::Slider* musicSlider = nullptr;
  engine::ui::Slider* volumeSlider = nullptr;
  engine::ui::Slider* tiltSliders = nullptr;
  engine::ui::Sprite* musicFillBar = nullptr;
  engine::ui::Sprite* volumeFillBar = nullptr;
  engine::ui::Sprite* tiltFillBar = nullptr;
  engine::ui::TweenAlpha* mainControls = nullptr;
  engine::ui::TweenAlpha* pauseMenu = nullptr;
  engine::ui::Toggle *horizonOn = nullptr, *horizonOff = nullptr, *accAuto = nullptr,
                     *accManual = nullptr, *controlsLeft = nullptr, *controlsRight = nullptr,
                     *low = nullptr, *med = nullptr, *high = nullptr, *buttons = nullptr,
                     *steering = nullptr, *tilt = nullptr;
  MyInputManager* inputs = nullptr;
  GameplayHandler* gameplayHandler = nullptr;
  // Panels that can stand over the run (the tutorial's pages, the fuel panel, the rating
  // panel): each takes the back key first while it is up, and says so by returning true.
  std::vector<std::function<bool()>> backSteps;

  // Whether the run is paused (or still in the slow resume) is the run's:
  // RunState::pause.gamePaused.

  void Start() override;
  void Update() override;
  // An app sent to the background mid-run comes back to the pause menu, not to a crash.
  void OnApplicationPause(bool paused) override;

  // The back key of a run (Escape, the pad's start, the pause button): pauses a running run;
  // in the pause menu it closes the options page or resumes; a panel over the run goes back
  // first. A run that is over or still resuming is left alone.
  void BackKey();
  // Between RESUME and the run's normal speed.
  bool resuming() const { return resuming_; }
  void PauseGameButton();
  void ResumeGameButton();
  void RestartGameButton();
  void MainMenuButton();
  void OptionsButton();
  void OptionsBackButton();
  void HorizonTiltOn();
  void HorizonTiltOff();
  void GraphicsNormal();
  void GraphicsBetter();
  void GraphicsGreat();
  void AccelerationAuto();
  void AccelerationManual();
  void DriveModeLeft();
  void DriveModeRight();
  void ControlsButtons();
  void ControlsSteering();
  void ControlsTilt();

 private:
  engine::Routine StartUp();
  engine::Routine PauseTimeSlow();
  engine::Routine QualityChanges();
  engine::Routine QualityLevel(int level);
  void Graphics(int level);
  bool resuming_ = false;
};

}  // namespace game
