#pragma once
// Turns the on-screen driving controls of a run into the driving values the player car's
// vehicle controller follows every frame: gas, brake, steering, boost, slow motion and horn, in
// three control schemes (arrow buttons, tilt, an on-screen wheel), automatic or manual
// acceleration, and a mirrored layout for left-handed play. The arrow keys (and a pad's D-pad)
// steer in every scheme, and a pad that is played with drives by its stick and triggers.
#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "game/vehicle/button_layout.h"

namespace engine {
class AudioSource;
namespace ui {
class ScrollBar;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace game {

// The layout positions (rightButton_Auto ... nos_Left) are its ButtonPositions.
class MyInputManager : public engine::Component, public ButtonPositions {
 public:
  using ControllerType = game::ControllerType;
  using AccelrationType = game::AccelrationType;
  using DrivingMode = game::DrivingMode;

  // Configuration: scheme, acceleration and side are set by the pause menu; the rest is scene.
  DrivingMode thisDriveMode = DrivingMode::Right;
  ControllerType thisController = ControllerType::Buttons;
  AccelrationType thisAcceleration = AccelrationType::Manual;
  float steeringHelper = 2.0f;
  engine::ui::Sprite* nosFillbar = nullptr;
  engine::ui::Sprite* slowMoFillbar = nullptr;
  engine::ui::ScrollBar* steeringValue = nullptr;
  engine::GameObject* nosButton = nullptr;
  engine::GameObject* hornButton = nullptr;
  engine::GameObject* gasButton = nullptr;
  engine::GameObject* brakeButton = nullptr;
  engine::GameObject* brakeButton02 = nullptr;
  engine::GameObject* rightButton = nullptr;
  engine::GameObject* leftButton = nullptr;
  engine::GameObject* steeringWheel = nullptr;
  engine::Transform* steeringWheelRotate = nullptr;
  engine::AudioSource* nosSound = nullptr;
  engine::AudioSource* slowmoSound = nullptr;

  // Instance state: true while the button is held.
  bool gasBool = false, brakeBool = false, leftBool = false, rightBool = false;
  bool steeringBool = false, slowmoBool = false;
  float tiltSensitivity = 5.0f;

  // A pad's stick and triggers, from the settings "PadSteerSensitivity" and "PadDeadZone"
  // (0..1 each): the stick's steering is multiplied by 0.5..1.5 and neither stick nor trigger
  // counts inside the dead zone (up to 0.4 of its travel).
  static constexpr float kDefaultPadSensitivitySetting = 0.5f;
  static constexpr float kDefaultPadDeadZoneSetting = 0.375f;
  static constexpr float kMaxPadDeadZone = 0.4f;
  static constexpr float kPadSteerRate = 10.0f;
  float padSteerSensitivity = 1.0f;
  float padDeadZone = 0.15f;
  static float PadSensitivityFromSetting(float setting);
  static float PadDeadZoneFromSetting(float setting);

  // The driving values it writes, and the reserves it spends, are the run's control record
  // (RunState::controls, reset with the run): the car takes them every physics step.

  // Button handlers, called on press and release of their on-screen buttons.
  void GasPress();
  void GassRelease();
  void BrakePress();
  void BrakeRelease();
  void LeftPress();
  void LeftRelease();
  void RightPress();
  void RightRelease();
  void SteeringPress();
  void SteeringRelease();
  void SlowMoPress();
  void SlowMoRelease();
  void HornPress();
  void HornRelease();
  void NosPress();
  void NosRelease();

  // Re-applies the layout (called by the pause menu after a change of scheme, acceleration or
  // side): lays out at once and finishes one frame later.
  void AlignButtons();
  // True from AlignButtons until the frame after it.
  bool aligning() const { return aligning_; }
  static void ResetInputs();

  void Awake() override;
  void Update() override;

 private:
  engine::Routine AlignButtonsSequence();
  // Places and shows the buttons for the current scheme, acceleration and side.
  void LayOut();
  void ReadPadSettings();
  void Steer(float frameTime);
  void SteerByArrows(float frameTime);
  void SteerByScheme(float frameTime);
  void SlowMotion(float frameTime);
  bool aligning_ = false;
};

}  // namespace game
