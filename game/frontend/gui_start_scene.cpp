#include "game/frontend/gui_start_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/results/gui_pause_menu.h"
#include "game/world/traffic_pooling.h"

namespace game {
namespace {

constexpr int kCrashEndsTheDrive = 10;
constexpr int kNoCrashEndsTheDrive = 999999;
// The highway's own reach (the fog hides the far end).
constexpr float kDriveFarClip = 650.0f;

void SetCollisionForGameOver(int value) {
  GameTuning::Instance().minimumCollisionForGameOver = value;
}

// The driving input sets the time scale every frame unless the run is paused: the intro holds
// it as the pause menu does.
void HoldTimeScale(float scale) {
  engine::Time::timeScale = scale;
  TheRun().pause.gamePaused = true;
}

void CopyText(engine::ui::Label* label, const std::string& text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void GUI_StartScene::Awake() {
  ProfileStore::WriteInt("Difficulty", 0);
  ProfileStore::WriteInt("AccType", 1);  // manual: the gas button is the lesson
  engine::QualitySettings::SetQualityLevel(0);
  ProfileStore::WriteInt("QUALITY", 0);
  // A profile that has never held a balance starts with none.
  if (!ProfileStore::Contains("Currency") && !ProfileStore::Contains("AWARDPOINTS")) {
    ProfileStore::WriteInt("Currency", 0);
    ProfileStore::WriteInt("AWARDPOINTS", 0);
  }
  if (!ProfileStore::Contains("GameMode")) ProfileStore::WriteInt("GameMode", 1);
  for (engine::ui::Widget* b : {gasButton, brakeButton, nosButton, hornButton}) {
    if (b) b->alpha = 0.0f;
  }
  for (engine::GameObject* step : tutorial) {
    if (step) step->SetActive(false);
  }
}

void GUI_StartScene::Start() {
  if (trafficPooling) trafficPooling->SetEnabled(false);
  StartCoroutine(Intro());
}

void GUI_StartScene::Update() {
  CopyText(heading01Label, heading01);
  CopyText(heading02Label, heading02);
  CopyText(description01Label, description01);
  CopyText(description02Label, description02);
}

engine::Routine GUI_StartScene::Intro() {
  // The clip is filmed live by the world camera itself (the fly-by steers it), so unlike a
  // video over a dark world it needs the world drawn.
  SetCollisionForGameOver(kCrashEndsTheDrive);
  engine::Screen::sleepTimeout = engine::Screen::kNeverSleep;
  async = engine::SceneManager::LoadSceneAsync(menuBuildIndex);
  if (async) async->allowSceneActivation = false;
  // The clip runs once the run's own fade from black has handed the car over.
  co_await engine::WaitUntil([] { return TheRun().gameplay.cameraStart; });
  if (videoQuad) videoQuad->SetActive(true);
  co_await engine::Wait(videoLength);
  // Out of the clip through black.
  if (backgroundMusic) backgroundMusic->Play();
  if (videoQuad) videoQuad->SetActive(false);
  if (fadeBG) fadeBG->PlayForward();
  co_await engine::Wait(2.0f);
  if (mainCamera) {
    mainCamera->clearFlags = engine::CameraClearFlags::Skybox;
    mainCamera->farClipPlane = kDriveFarClip;
  }
  if (fadeBG) fadeBG->PlayReverse();
  co_await engine::Wait(1.0f);
  if (mainCamera) mainCamera->depth = 0.0f;
  ShowStep(0, true);
}

void GUI_StartScene::ShowStep(int index, bool shown) {
  if (index >= 0 && index < static_cast<int>(tutorial.size()) && tutorial[index])
    tutorial[index]->SetActive(shown);
}

int GUI_StartScene::currentStep() const {
  for (size_t i = 0; i < tutorial.size(); ++i) {
    if (tutorial[i] && tutorial[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

void GUI_StartScene::Show(engine::ui::Widget* button) {
  if (button) button->alpha = 1.0f;
}

// A driving key works before its button is on screen; only a shown button is the lesson.
bool GUI_StartScene::Shown(engine::ui::Widget* button) { return button && button->alpha > 0.0f; }

void GUI_StartScene::MovementContinue() {
  ShowStep(0, false);
  ShowStep(1, true);
}

void GUI_StartScene::CameraContinue() {
  ShowStep(1, false);
  ShowStep(2, true);
  Show(gasButton);
}

void GUI_StartScene::RaceButtonPress() {
  if (race || !Shown(gasButton)) return;
  race = true;
  Show(brakeButton);
  ShowStep(2, false);
  ShowStep(3, true);
}

void GUI_StartScene::BrakeButtonPress() {
  if (brake || !Shown(brakeButton)) return;
  brake = true;
  Show(nosButton);
  ShowStep(3, false);
  ShowStep(4, true);
}

void GUI_StartScene::NosButtonPress() {
  if (nos || !Shown(nosButton)) return;
  nos = true;
  Show(hornButton);
  ShowStep(4, false);
  ShowStep(5, true);
}

void GUI_StartScene::HornButtonPress() {
  if (horn || !Shown(hornButton)) return;
  horn = true;
  ShowStep(5, false);
  Invoke(
      "ShowTrafficPanel",
      [this] {
        if (fadeBG01) fadeBG01->PlayForward();
      },
      2.0f);
}

void GUI_StartScene::ContinueButton01() {
  if (fadeBG01) fadeBG01->PlayReverse();
  if (trafficPooling) trafficPooling->SetEnabled(true);
  SetCollisionForGameOver(kNoCrashEndsTheDrive);
  Invoke(
      "ShowSlowMotionPanel",
      [this] {
        if (fadeBG02) fadeBG02->PlayForward();
        HoldTimeScale(0.0f);
      },
      timerLength);
}

void GUI_StartScene::ContinueButton02() {
  HoldTimeScale(0.25f);
  if (fadeBG02) fadeBG02->PlayReverse();
  Invoke(
      "BackToFullSpeed",
      [] {
        engine::Time::timeScale = 1.0f;
        TheRun().pause.gamePaused = false;  // the driving input has the time scale again
        SetCollisionForGameOver(kCrashEndsTheDrive);
      },
      0.8f);
}

void GUI_StartScene::SkipButton() {
  if (async) async->allowSceneActivation = true;
}

void GUI_StartScene::PauseGame() { HoldTimeScale(0.0f); }

}  // namespace game
