#pragma once
// The intro drive, shown once on a first launch: a fly-by of the highway, then a guided first
// drive that brings in the gas, brake, boost and horn buttons one at a time, a drive through
// traffic that cannot end in a crash, and a taste of slow motion. The main menu loads behind it
// and replaces it when the player skips or is done.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
struct AsyncOperation;
}  // namespace engine
namespace engine::ui {
class Label;
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class TrafficPooling;

class GUI_StartScene : public engine::Component {
 public:
  // Scene settings.
  std::string heading01, heading02, description01, description02;
  engine::ui::Label *heading01Label = nullptr, *heading02Label = nullptr,
                    *description01Label = nullptr, *description02Label = nullptr;
  float timerLength = 12.0f;
  float videoLength = 6.0f;
  engine::Camera* mainCamera = nullptr;
  engine::AudioSource* backgroundMusic = nullptr;
  TrafficPooling* trafficPooling = nullptr;
  std::vector<engine::GameObject*> tutorial;  // the six steps
  engine::ui::TweenAlpha *fadeBG = nullptr, *fadeBG01 = nullptr, *fadeBG02 = nullptr;
  // The intro clip: the fly-by camera, live.
  engine::GameObject* videoQuad = nullptr;
  engine::ui::Widget *gasButton = nullptr, *brakeButton = nullptr, *nosButton = nullptr,
                     *hornButton = nullptr;
  int menuBuildIndex = 1;

  std::shared_ptr<engine::AsyncOperation> async;
  bool race = false, brake = false, nos = false, horn = false;

  // Its settings are written before the run's own components read them.
  int ExecutionOrder() const override { return -2000; }
  void Awake() override;
  void Start() override;
  void Update() override;

  // Button handlers.
  void MovementContinue();
  void CameraContinue();
  void RaceButtonPress();
  void BrakeButtonPress();
  void NosButtonPress();
  void HornButtonPress();
  void ContinueButton01();
  void ContinueButton02();
  void SkipButton();
  void PauseGame();

  // The step on screen, or -1.
  int currentStep() const;

 private:
  engine::Routine Intro();
  void ShowStep(int index, bool shown);
  static void Show(engine::ui::Widget* button);
  static bool Shown(engine::ui::Widget* button);
};

}  // namespace game
