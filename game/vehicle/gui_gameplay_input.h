#pragma once
// The driving input of the kinematic car: the same on-screen controls as the player car's, with
// plain gas and brake (no boost reserve, slow motion or mirrored side) and a
// softer wheel.
#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "game/vehicle/button_layout.h"

namespace engine::ui {
class ScrollBar;
}

namespace game {

// Its layout positions are ButtonPositions, the same places as the player car's input.
class GUIGameplayInput : public engine::Component, public ButtonPositions {
 public:
  using ControllerType = game::ControllerType;
  using AccelrationType = game::AccelrationType;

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
