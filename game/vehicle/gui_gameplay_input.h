#pragma once
// The driving input of the kinematic car: the same on-screen controls as the player car's, with
// plain gas and brake (no boost reserve, slow motion, mirrored side or keyboard mode) and a
// softer wheel.
#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "game/vehicle/my_input_manager.h"

namespace engine::ui {
class ScrollBar;
}

namespace game {

class GUIGameplayInput : public engine::Component {
 public:
  using ControllerType = MyInputManager::ControllerType;
  using AccelrationType = MyInputManager::AccelrationType;

  // Configuration.
  ControllerType thisController = ControllerType::Buttons;
  AccelrationType thisAcceleration = AccelrationType::Manual;
  float steeringHelper = 2.0f;
  engine::ui::ScrollBar* steeringValue = nullptr;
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

  // Instance state: true while the button is held.
  bool gasBool = false, brakeBool = false, leftBool = false, rightBool = false;
  bool steeringBool = false;

  // It writes the same control record as the player car's input (RunState::controls); the
  // kinematic car reads it.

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
  void HornPress();
  void HornRelease();
  void NosPress();
  void NosRelease();

  void Awake() override;
  void Update() override;

 private:
  void LayOut();
};

}  // namespace game
