/*
 * Turns held buttons, tilt or the on-screen wheel into the gas, brake and steer values of the
 * run's shared control record. The press and release handlers only set state; Update reads it once
 * a frame, writes the pedals outright and eases steering from the value already in the record.
 * Awake lays the buttons out once, for the scheme set by then.
 */
#include "game/vehicle/gui_gameplay_input.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_bar.h"
#include "game/core/run_state.h"
#include "game/vehicle/button_layout.h"

namespace game {

void GUIGameplayInput::Awake() { LayOut(); }

void GUIGameplayInput::Update() {
  const float frameTime = engine::Time::deltaTime;
  DriveControls& controls = TheRun().controls;
  float& steerInput = controls.steerInput;

  // Gas and brake: braking always takes the gas away.
  if (thisAcceleration == AccelrationType::Manual) {
    controls.gasInput = gasBool && !brakeBool ? 1.0f : 0.0f;
    controls.brakeInput = brakeBool ? 1.0f : 0.0f;
  } else if (brakeBool) {
    controls.gasInput = 0.0f;
    controls.brakeInput = 1.0f;
  } else {
    // Automatic drives at full gas whenever the brake is not held; gasBool plays no part.
    controls.gasInput = 1.0f;
    controls.brakeInput = 0.0f;
  }

  switch (thisController) {
    case ControllerType::Buttons:
      if (leftBool == rightBool) {
        steerInput = 0.0f;
      } else if (leftBool) {
        // With the default helper of 2 the goal is -1. A frame of 1/60 s covers 1.5/60 = 2.5% of
        // the way left, so the steering builds up gradually.
        steerInput = engine::Mathf::Lerp(steerInput, -steeringHelper * 0.5f, frameTime * 1.5f);
      } else {
        steerInput = engine::Mathf::Lerp(steerInput, steeringHelper * 0.5f, frameTime * 1.5f);
      }
      break;
    case ControllerType::Accelerometer: {
      float tilt = engine::input::Input::acceleration().x;
      steerInput = engine::Mathf::Lerp(steerInput, tilt * steeringHelper, frameTime * 10.0f);
      break;
    }
    case ControllerType::Steering:
      if (steeringValue) {
        // The bar rests at 0.5. With a helper of 2, a bar value of 1 gives 0.5 * 2 * 0.5 = 0.5,
        // half of what the arrows aim for.
        float wheel = (steeringValue->value() - 0.5f) * steeringHelper * 0.5f;
        steerInput = engine::Mathf::Lerp(steerInput, wheel, frameTime * 5.0f);
      }
      break;
  }
  // The released wheel drifts back slowly.
  if (steeringValue && !steeringBool)
    steeringValue->SetValue(
        engine::Mathf::MoveTowards(steeringValue->value(), 0.5f, 2.0f * frameTime));
  if (steeringWheelRotate) {
    engine::Vec3 e = steeringWheelRotate->localEulerAngles();
    // A steer of 1 turns the graphic to -30 degrees; the other two angles are kept.
    steeringWheelRotate->SetLocalEulerAngles({e.x, e.y, steerInput * -30.0f});
  }
}

void GUIGameplayInput::LayOut() {
  // The player car's table, on the right: this input has no mirrored side, boost or horn.
  LayOutButtons({gasButton, brakeButton, brakeButton02, rightButton, leftButton, steeringWheel},
                *this, thisController, thisAcceleration, DrivingMode::Right);
}

void GUIGameplayInput::GasPress() { gasBool = true; }
void GUIGameplayInput::GassRelease() { gasBool = false; }
void GUIGameplayInput::BrakePress() { brakeBool = true; }
void GUIGameplayInput::BrakeRelease() { brakeBool = false; }
void GUIGameplayInput::LeftPress() { leftBool = true; }
void GUIGameplayInput::LeftRelease() { leftBool = false; }
void GUIGameplayInput::RightPress() { rightBool = true; }
void GUIGameplayInput::RightRelease() { rightBool = false; }
void GUIGameplayInput::SteeringPress() { steeringBool = true; }
void GUIGameplayInput::SteeringRelease() { steeringBool = false; }
// Horn and boost have no flag here: they go straight into the shared record, without waiting for
// Update.
void GUIGameplayInput::HornPress() { TheRun().controls.horn = true; }
void GUIGameplayInput::HornRelease() { TheRun().controls.horn = false; }
void GUIGameplayInput::NosPress() { TheRun().controls.nos = true; }
void GUIGameplayInput::NosRelease() { TheRun().controls.nos = false; }

}  // namespace game
