#pragma once
// Turns the on-screen driving controls of a run into the driving values the player car's
// vehicle controller follows every frame: gas, brake, steering, boost, slow motion and horn, in
// three control schemes (arrow buttons, tilt, an on-screen wheel), automatic or manual
// acceleration, and a mirrored layout for left-handed play.
#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {
class AudioSource;
namespace ui {
class ScrollBar;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace game {

class MyInputManager : public engine::Component {
 public:
  enum class ControllerType { Buttons = 0, Accelerometer = 1, Steering = 2 };
  enum class AccelrationType { Auto = 0, Manual = 1 };
  enum class DrivingMode { Right = 0, Left = 1 };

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
  // Layout positions in the controls panel's local space.
  engine::Vec3 rightButton_Auto{}, leftButton_Auto{}, gasButton_Auto{}, brakeButton_Auto{};
  engine::Vec3 rightButton_Manual{}, leftButton_Manual{}, gasButton_Manual{}, brakeButton_Manual{};
  engine::Vec3 gasButton_Manual_Tilt{}, brakeButton_Manual_Tilt{};
  engine::Vec3 gasButton_Auto_Tilt{}, brakeButton_Auto_Tilt{};
  engine::Vec3 steeringWheel_Right{}, steeringWheel_left{};
  engine::Vec3 horn_Right{}, horn_Left{}, nos_Right{}, nos_Left{};
  engine::AudioSource* nosSound = nullptr;
  engine::AudioSource* slowmoSound = nullptr;

  // Instance state: true while the button is held.
  bool gasBool = false, brakeBool = false, leftBool = false, rightBool = false;
  bool steeringBool = false, slowmoBool = false;
  float tiltSensitivity = 5.0f;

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
  void Steer(float frameTime);
  void SlowMotion(float frameTime);
  bool aligning_ = false;
};

}  // namespace game
