/*
 * Runs the pause menu of a run and the settings it offers. At the start it reads the stored
 * settings from the profile, fills in absent ones and applies them through the same handlers that
 * set them later. Pausing freezes game time and the audio listener; resuming passes through a
 * short slow-motion phase, during which the run still counts as paused. While paused, the sliders
 * drive the volumes every frame, but their values reach the profile only when the options page
 * closes. Other choices are stored as soon as their handler runs, except quality, which follows
 * after a short real-time delay.
 */
#include "game/results/gui_pause_menu.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/meta/display_options.h"
#include "game/vehicle/my_input_manager.h"

namespace game {

using engine::Wait;
using engine::WaitRealtime;

namespace {
// The music volume of a profile that has none stored, as on the settings screen.
constexpr float kDefaultMusicVolume = 0.5f;

// Sets the toggles without raising their change events, so showing a stored choice does not run
// the handlers bound to them. Null toggles are skipped, so a scene may leave some out.
void Select(engine::ui::Toggle* on, std::initializer_list<engine::ui::Toggle*> off = {}) {
  if (on) on->SetIsOnWithoutNotify(true);
  for (auto* t : off) {
    if (t) t->SetIsOnWithoutNotify(false);
  }
}
void SetSlider(engine::ui::Slider* s, float v) {
  if (s) s->SetValueWithoutNotify(v);
}
// Without a slider the caller's fallback stands in, so each caller picks what a missing slider
// means: full volume, an unchanged music level or an empty bar.
float SliderValue(engine::ui::Slider* s, float fallback) { return s ? s->value() : fallback; }
}  // namespace

void GUI_PauseMenu::Start() { StartCoroutine(StartUp()); }

engine::Routine GUI_PauseMenu::StartUp() {
  // A run left while paused may have left the listener paused.
  if (engine::AudioListener::pause()) engine::AudioListener::SetPause(false);
  // Defaults of absent keys.
  if (!ProfileStore::Contains("AccType")) ProfileStore::WriteInt("AccType", 1);
  if (!ProfileStore::Contains("HorizonTilt")) ProfileStore::WriteInt("HorizonTilt", 1);
  if (!ProfileStore::Contains("DriveMode")) ProfileStore::WriteInt("DriveMode", 0);
  if (!ProfileStore::Contains("TiltSensitivity")) ProfileStore::WriteFloat("TiltSensitivity", 0.5f);
  // Volume.
  float volume = ProfileStore::Contains("VOLUME") ? ProfileStore::ReadFloat("VOLUME") : 1.0f;
  // The slider has to match the listener, because Update copies the slider into the listener on
  // every paused frame; a mismatch would make the volume jump at the first pause.
  SetSlider(volumeSlider, volume);
  engine::AudioListener::SetVolume(volume);
  // Tilt.
  SetSlider(tiltSliders, ProfileStore::ReadFloat("TiltSensitivity"));
  // Music. With nothing stored the slider shows the music's default volume, so the first
  // pause neither mutes the run's music nor stores 0 when the options page closes.
  if (ProfileStore::Contains("MusicVolume")) {
    float music = ProfileStore::ReadFloat("MusicVolume");
    SetSlider(musicSlider, music);
    if (gamePlayMusic) gamePlayMusic->volume = music;
  } else {
    SetSlider(musicSlider, kDefaultMusicVolume);
    if (gamePlayMusic) gamePlayMusic->volume = kDefaultMusicVolume;
    SetSlider(volumeSlider, 1.0f);
    engine::AudioListener::SetVolume(1.0f);
  }
  // Quality.
  if (!ProfileStore::Contains("QUALITY")) {
    ProfileStore::WriteInt("QUALITY", 0);
    Select(low, {med, high});  // the options page shows the level in effect
  } else {
    // The Graphics handlers leave the toggles alone, so each case selects its own. The level
    // itself takes effect a quarter of a second later, in QualityLevel.
    switch (ProfileStore::ReadInt("QUALITY")) {
      case 0:
        GraphicsNormal();
        Select(low, {med, high});
        break;
      case 1:
        GraphicsBetter();
        Select(med, {low, high});
        break;
      case 2:
        GraphicsGreat();
        Select(high, {low, med});
        break;
      default:
        break;
    }
  }
  // Acceleration.
  switch (ProfileStore::ReadInt("AccType")) {
    case 0:
      AccelerationAuto();
      break;
    case 1:
      AccelerationManual();
      break;
    default:
      break;
  }
  // Horizon.
  switch (ProfileStore::ReadInt("HorizonTilt")) {
    case 0:
      Select(horizonOff, {horizonOn});
      ProfileStore::WriteInt("HorizonTilt", 0);
      break;
    case 1:
      Select(horizonOn, {horizonOff});
      ProfileStore::WriteInt("HorizonTilt", 1);
      break;
    default:
      break;
  }
  // Controls.
  if (ProfileStore::Contains("Controls")) {
    // This key has no default written above, so with nothing stored the input manager keeps its
    // own controller type and no toggle is touched.
    switch (ProfileStore::ReadInt("Controls")) {
      case 0:
        ControlsButtons();
        break;
      case 1:
        ControlsSteering();
        break;
      case 2:
        ControlsTilt();
        break;
      default:
        break;
    }
  }
  // Side.
  switch (ProfileStore::ReadInt("DriveMode")) {
    case 0:
      Select(controlsRight, {controlsLeft});
      DriveModeRight();
      break;
    case 1:
      DriveModeLeft();
      Select(controlsLeft, {controlsRight});
      break;
    default:
      break;
  }
  co_await engine::NextFrame();
}

void GUI_PauseMenu::Update() {
  if (!TheRun().pause.gamePaused) return;
  // In the menus the pad's B (or back) goes back as on every screen; its start is the pause
  // button's own.
  using engine::input::Input;
  // Ignored while resuming, since gamePaused stays true through the slow motion and this branch
  // would otherwise still react to the pad.
  if (!resuming_ && (Input::GetPadButtonDown("b") || Input::GetPadButtonDown("back"))) BackKey();
  engine::AudioListener::SetVolume(SliderValue(volumeSlider, 1.0f));
  // The fallback is the music's current volume, so a scene without a music slider keeps the level
  // set at the start.
  if (gamePlayMusic) gamePlayMusic->volume = SliderValue(musicSlider, gamePlayMusic->volume);
  if (musicFillBar) musicFillBar->SetFillAmount(SliderValue(musicSlider, 0.0f));
  if (volumeFillBar) volumeFillBar->SetFillAmount(SliderValue(volumeSlider, 0.0f));
  if (tiltFillBar) tiltFillBar->SetFillAmount(SliderValue(tiltSliders, 0.0f));
}

// Pauses a running game when the application is suspended. Coming back does not resume it: the
// player has to do that from the menu. Runs that are already paused, not yet started or over are
// left alone.
void GUI_PauseMenu::OnApplicationPause(bool paused) {
  const auto& run = TheRun();
  if (!paused || run.pause.gamePaused || !run.gameplay.gameStarted || run.gameplay.gameOver) return;
  PauseGameButton();
}

// Goes back one level per press. The steps plugged in by other screens come first, and the first
// to return true uses up the press; after that an open options page closes before the run resumes.
void GUI_PauseMenu::BackKey() {
  for (const auto& step : backSteps) {
    if (step && step()) return;
  }
  if (TheRun().gameplay.gameOver) return;
  if (!TheRun().pause.gamePaused) {
    PauseGameButton();
    return;
  }
  if (resuming_) return;
  if (optionsPanel && optionsPanel->activeSelf()) {
    OptionsBackButton();
    return;
  }
  ResumeGameButton();
}

void GUI_PauseMenu::PauseGameButton() {
  engine::AudioListener::SetPause(true);
  if (mainControls) mainControls->PlayReverse();
  if (pauseMenu) pauseMenu->PlayForward();
  TheRun().pause.gamePaused = true;
  engine::Time::timeScale = 0.0f;
}

// Leaves gamePaused set until PauseTimeSlow ends. The time scale must be above zero before that
// coroutine waits, because its wait counts game time and would never finish at zero.
void GUI_PauseMenu::ResumeGameButton() {
  engine::AudioListener::SetPause(false);
  if (mainControls) mainControls->PlayForward();
  if (pauseMenu) pauseMenu->PlayReverse();
  engine::Time::timeScale = 0.25f;
  resuming_ = true;
  StartCoroutine(PauseTimeSlow());
}

engine::Routine GUI_PauseMenu::PauseTimeSlow() {
  // The run comes back in slow motion before normal speed: 0.3 game seconds, 1.2 real.
  co_await Wait(0.3f);
  resuming_ = false;
  TheRun().pause.gamePaused = false;
  engine::Time::timeScale = 1.0f;
}

void GUI_PauseMenu::RestartGameButton() {
  if (gameplayHandler) gameplayHandler->RestartGame();
}

void GUI_PauseMenu::MainMenuButton() {
  if (gameplayHandler) gameplayHandler->MainMenu();
}

void GUI_PauseMenu::OptionsButton() {
  if (pauseButtons) pauseButtons->SetActive(false);
  if (optionsPanel) optionsPanel->SetActive(true);
}

// The only place where slider values are stored. With a slider missing, its default is written
// instead: 1.0, 0.5 and 0.5 in this order.
void GUI_PauseMenu::OptionsBackButton() {
  if (pauseButtons) pauseButtons->SetActive(true);
  if (optionsPanel) optionsPanel->SetActive(false);
  ProfileStore::WriteFloat("VOLUME", SliderValue(volumeSlider, 1.0f));
  ProfileStore::WriteFloat("MusicVolume", SliderValue(musicSlider, kDefaultMusicVolume));
  ProfileStore::WriteFloat("TiltSensitivity", SliderValue(tiltSliders, 0.5f));
}

void GUI_PauseMenu::HorizonTiltOn() { ProfileStore::WriteInt("HorizonTilt", 1); }
void GUI_PauseMenu::HorizonTiltOff() { ProfileStore::WriteInt("HorizonTilt", 0); }

void GUI_PauseMenu::GraphicsNormal() { Graphics(0); }
void GUI_PauseMenu::GraphicsBetter() { Graphics(1); }
void GUI_PauseMenu::GraphicsGreat() { Graphics(2); }

// Compares before QualityLevel starts, while the old level is still in effect. Going from 0 to 2
// shows the notice; choosing 2 again does not, though the level is still applied and stored.
void GUI_PauseMenu::Graphics(int level) {
  // The notice tells of a change the player will see; the start of every run applies the stored
  // level again, which changes nothing and says nothing.
  if (level != engine::QualitySettings::GetQualityLevel()) {
    if (qualityChnage) qualityChnage->SetActive(true);
    StartCoroutine(QualityChanges());
  }
  StartCoroutine(QualityLevel(level));
}

// Waits in real time because the menu runs at time scale zero, where a game-time wait would leave
// the notice up.
engine::Routine GUI_PauseMenu::QualityChanges() {
  co_await WaitRealtime(2.0f);
  if (qualityChnage) qualityChnage->SetActive(false);
}

engine::Routine GUI_PauseMenu::QualityLevel(int level) {
  co_await WaitRealtime(0.25f);
  // Only level 2 gets the standard material; 0 and 1 share the mobile one. If the chosen material
  // is not set, the roads keep theirs. Entries of roads must not be null.
  const engine::MaterialAsset& road = level == 2 ? standardShader : mobileDiffuseShader;
  if (road) {
    for (engine::MeshRenderer* r : roads) r->material = road;
  }
  engine::QualitySettings::SetQualityLevel(level);
  ProfileStore::WriteInt("QUALITY", level);
  // A window or full screen the player chose on the display page stays as chosen.
  if (fullScreenWithQuality && !DisplayOptions::HasFullScreenChoice() &&
      !engine::Screen::fullScreen())
    engine::Screen::fullScreenMode = engine::FullScreenMode::FullScreenWindow;
}

// Like the other input handlers, sets the new mode before AlignButtons, so the layout call comes
// after the change. The choice is stored even without an input manager.
void GUI_PauseMenu::AccelerationAuto() {
  if (inputs) inputs->thisAcceleration = MyInputManager::AccelrationType::Auto;
  ProfileStore::WriteInt("AccType", 0);
  Select(accAuto, {accManual});
  if (inputs) inputs->AlignButtons();
}

void GUI_PauseMenu::AccelerationManual() {
  if (inputs) inputs->thisAcceleration = MyInputManager::AccelrationType::Manual;
  ProfileStore::WriteInt("AccType", 1);
  Select(accManual, {accAuto});
  if (inputs) inputs->AlignButtons();
}

// Unlike the acceleration and controller handlers, the two side handlers do not update their
// toggles; StartUp selects those itself.
void GUI_PauseMenu::DriveModeLeft() {
  if (inputs) inputs->thisDriveMode = MyInputManager::DrivingMode::Left;
  ProfileStore::WriteInt("DriveMode", 1);
  if (inputs) inputs->AlignButtons();
}

void GUI_PauseMenu::DriveModeRight() {
  if (inputs) inputs->thisDriveMode = MyInputManager::DrivingMode::Right;
  ProfileStore::WriteInt("DriveMode", 0);
  if (inputs) inputs->AlignButtons();
}

void GUI_PauseMenu::ControlsButtons() {
  if (inputs) inputs->thisController = MyInputManager::ControllerType::Buttons;
  ProfileStore::WriteInt("Controls", 0);
  Select(buttons, {steering, tilt});
  if (inputs) inputs->AlignButtons();
}

void GUI_PauseMenu::ControlsSteering() {
  if (inputs) inputs->thisController = MyInputManager::ControllerType::Steering;
  ProfileStore::WriteInt("Controls", 1);
  Select(steering, {buttons, tilt});
  if (inputs) inputs->AlignButtons();
}

void GUI_PauseMenu::ControlsTilt() {
  if (inputs) inputs->thisController = MyInputManager::ControllerType::Accelerometer;
  ProfileStore::WriteInt("Controls", 2);
  Select(tilt, {buttons, steering});
  if (inputs) inputs->AlignButtons();
}

}  // namespace game
