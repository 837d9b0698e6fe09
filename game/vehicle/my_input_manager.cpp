#include "game/vehicle/my_input_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/sprite.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/results/gui_pause_menu.h"

namespace game {

namespace {

// Looping sounds are started once and left running, so they do not restart every frame.
void Keep(engine::AudioSource* sound, bool playing) {
  if (!sound) return;
  if (playing && !sound->isPlaying()) sound->Play();
  if (!playing && sound->isPlaying()) sound->Stop();
}

// The pad's stick and triggers past the dead zone, stretched so that the far edge is still 1.
float PastDeadZone(float value, float deadZone) {
  float magnitude = std::abs(value);
  if (magnitude <= deadZone) return 0.0f;
  float stretched = (magnitude - deadZone) / std::max(1.0f - deadZone, 1e-3f);
  return std::copysign(std::min(stretched, 1.0f), value);
}

bool PadDriving() {
  return engine::input::Input::lastDevice() == engine::input::InputDevice::Gamepad;
}

// Tilt steers while the player plays by touch; once keys or a pad drive, a phone lying at an
// angle (or, on a desktop, the mouse standing in for tilt) must not steer the car.
bool TiltDriving() {
  auto device = engine::input::Input::lastDevice();
  return device != engine::input::InputDevice::Gamepad &&
         device != engine::input::InputDevice::Keyboard;
}

}  // namespace

float MyInputManager::PadSensitivityFromSetting(float setting) {
  return 0.5f + std::clamp(setting, 0.0f, 1.0f);
}

float MyInputManager::PadDeadZoneFromSetting(float setting) {
  return std::clamp(setting, 0.0f, 1.0f) * kMaxPadDeadZone;
}

void MyInputManager::ReadPadSettings() {
  padSteerSensitivity = PadSensitivityFromSetting(
      ProfileStore::ReadFloat("PadSteerSensitivity", kDefaultPadSensitivitySetting));
  padDeadZone =
      PadDeadZoneFromSetting(ProfileStore::ReadFloat("PadDeadZone", kDefaultPadDeadZoneSetting));
}

void MyInputManager::Awake() {
  LayOut();
  tiltSensitivity = ProfileStore::Contains("TiltSensitivity")
                        ? ProfileStore::ReadFloat("TiltSensitivity") + 1.0f
                        : 5.0f;
  ReadPadSettings();
}

void MyInputManager::Update() {
  const float frameTime = engine::Time::deltaTime;
  DriveControls& controls = TheRun().controls;

  // The settings screen may have changed the sensitivity during the run.
  if (ProfileStore::Contains("TiltSensitivity"))
    tiltSensitivity = ProfileStore::ReadFloat("TiltSensitivity") + 1.0f;
  ReadPadSettings();

  // A pad's triggers are pedals that press part way; a trigger pressed home presses the
  // on-screen pedal through its binding as well.
  const bool pad = PadDriving();
  const float padGas =
      pad ? PastDeadZone(engine::input::Input::GetPadAxis("righttrigger"), padDeadZone) : 0.0f;
  const float padBrake =
      pad ? PastDeadZone(engine::input::Input::GetPadAxis("lefttrigger"), padDeadZone) : 0.0f;

  // Manual keeps a slow car rolling; automatic drives on even while braking.
  if (thisAcceleration == AccelrationType::Manual) {
    if (gasBool || controls.nos) {
      controls.gasInput = 1.0f;
    } else {
      controls.gasInput = controls.gasinputCheck ? 1.0f : std::max(padGas, 0.0f);
    }
    controls.brakeInput = brakeBool ? 1.0f : std::max(padBrake, 0.0f);
  } else {
    if (brakeBool) {
      controls.brakeInput = 1.0f;
    } else if (padBrake > 0.0f) {
      controls.brakeInput = padBrake;
    } else {
      controls.gasInput = 1.0f;
      controls.brakeInput = 0.0f;
    }
  }
  controls.brakeButtonbool = controls.brakeInput > 0.0f;
  if (controls.brakeButtonbool) TheRun().challenges.brakes = true;
  Steer(frameTime);

  // The reserves on their bars.
  if (nosFillbar) nosFillbar->SetFillAmount(controls.nosInput);
  if (slowMoFillbar) slowMoFillbar->SetFillAmount(controls.slowmoInput);

  // Boost and slow motion only while the run is on.
  if (!TheRun().gameplay.gameStarted) return;

  // A full reserve lasts 10 game seconds; the run tracker applies the push.
  if (controls.nos) {
    controls.boostInput = 1.0f;
    if (controls.nosInput > 0.0f)
      controls.nosInput = std::max(0.0f, controls.nosInput - 0.1f * frameTime);
  } else {
    controls.boostInput = 0.0f;
  }

  SlowMotion(frameTime);

  // The boost sound while boosting with reserve left.
  Keep(nosSound, controls.nos && controls.nosInput > 0.0f);
}

void MyInputManager::SteerByArrows(float frameTime) {
  float& steerInput = TheRun().controls.steerInput;
  // No glide back: letting go of an arrow, or holding both, straightens at once.
  if (leftBool == rightBool) {
    steerInput = 0.0f;
  } else if (leftBool) {
    steerInput = engine::Mathf::Lerp(steerInput, -steeringHelper * 0.5f, frameTime * 1.5f);
  } else {
    steerInput = engine::Mathf::Lerp(steerInput, steeringHelper * 0.5f, frameTime * 1.5f);
  }
}

void MyInputManager::Steer(float frameTime) {
  float& steerInput = TheRun().controls.steerInput;
  // An arrow held (a key or the pad's D-pad: the arrow buttons of the other schemes are only
  // hidden) steers in every scheme; so does a pad's stick once the pad is being played with.
  const bool arrowHeld = leftBool != rightBool;
  const bool wheelHeld = thisController == ControllerType::Steering && steeringBool;
  const bool pad = PadDriving() && !arrowHeld && !wheelHeld;
  if (arrowHeld && !wheelHeld) {
    SteerByArrows(frameTime);
  } else if (pad) {
    float stick = PastDeadZone(engine::input::Input::GetPadAxis("leftx"), padDeadZone);
    float goal = std::clamp(stick * padSteerSensitivity, -1.0f, 1.0f);
    steerInput = engine::Mathf::Lerp(steerInput, goal, frameTime * kPadSteerRate);
  }
  if ((arrowHeld && !wheelHeld) || pad) {
    // The on-screen wheel shows what the keys or the pad do to it.
    if (steeringValue && thisController == ControllerType::Steering)
      steeringValue->SetValueWithoutNotify(0.5f + steerInput * 0.5f);
  } else {
    SteerByScheme(frameTime);
  }
  // The wheel graphic turns with the steering.
  if (steeringWheelRotate) {
    engine::Vec3 e = steeringWheelRotate->localEulerAngles();
    steeringWheelRotate->SetLocalEulerAngles({e.x, e.y, steerInput * -120.0f});
  }
}

void MyInputManager::SteerByScheme(float frameTime) {
  float& steerInput = TheRun().controls.steerInput;
  switch (thisController) {
    case ControllerType::Buttons:
      SteerByArrows(frameTime);
      break;
    case ControllerType::Accelerometer:
      // Holding the phone at an angle during the start sequence or on the results screen
      // must not steer the car.
      if (TheRun().gameplay.gameStarted && !TheRun().gameplay.gameOver && TiltDriving()) {
        float tilt = engine::input::Input::acceleration().x;
        steerInput =
            engine::Mathf::Lerp(steerInput, tilt * tiltSensitivity * 2.5f, frameTime * 15.0f);
      } else {
        steerInput = 0.0f;
      }
      break;
    case ControllerType::Steering:
      if (steeringValue) {
        float wheel = (steeringValue->value() - 0.5f) * 2.0f;
        steerInput = engine::Mathf::Lerp(steerInput, wheel, frameTime * 10.0f);
      }
      break;
  }
  // A wheel let go of springs back to straight ahead.
  if (steeringValue && !steeringBool)
    steeringValue->SetValue(
        engine::Mathf::MoveTowards(steeringValue->value(), 0.5f, 20.0f * frameTime));
}

void MyInputManager::SlowMotion(float frameTime) {
  // The pause menu owns the time scale while the run is paused or slowly resuming: a slow-motion
  // button still held (or its key) must not start the paused run again at half speed.
  const bool paused = TheRun().pause.gamePaused;
  float& slowmoInput = TheRun().controls.slowmoInput;
  if (slowmoBool) {
    slowmoInput = std::max(0.0f, slowmoInput - 0.5f * frameTime);
    if (slowmoInput > 0.0f) {
      if (!paused) engine::Time::timeScale = 0.5f;
      Keep(slowmoSound, true);
    } else {
      if (!paused) engine::Time::timeScale = 1.0f;
      Keep(slowmoSound, false);
    }
  } else {
    if (!paused) engine::Time::timeScale = 1.0f;
    Keep(slowmoSound, false);
  }
}

void MyInputManager::AlignButtons() {
  // A panel switched off cannot run the sequence; the new layout still applies.
  if (!gameObject().activeInHierarchy()) {
    LayOut();
    return;
  }
  StartCoroutine(AlignButtonsSequence());
}

engine::Routine MyInputManager::AlignButtonsSequence() {
  aligning_ = true;
  LayOut();
  co_await engine::NextFrame();
  aligning_ = false;
}

void MyInputManager::LayOut() {
  LayOutButtons({gasButton, brakeButton, brakeButton02, rightButton, leftButton, steeringWheel,
                 nosButton, hornButton},
                *this, thisController, thisAcceleration, thisDriveMode);
  DriveControls& controls = TheRun().controls;
  controls.accelerometerControls = thisController == ControllerType::Accelerometer;
  controls.steeringControls = thisController == ControllerType::Steering;
  controls.buttonControls = thisController == ControllerType::Buttons;
}

void MyInputManager::ResetInputs() {
  DriveControls& controls = TheRun().controls;
  controls.nos = false;
  controls.steerInput = 0.0f;
  controls.gasInput = 0.0f;
  controls.brakeInput = 0.0f;
}

void MyInputManager::GasPress() { gasBool = true; }
void MyInputManager::GassRelease() { gasBool = false; }
void MyInputManager::BrakePress() { brakeBool = true; }
void MyInputManager::BrakeRelease() { brakeBool = false; }
void MyInputManager::LeftPress() { leftBool = true; }
void MyInputManager::LeftRelease() { leftBool = false; }
void MyInputManager::RightPress() { rightBool = true; }
void MyInputManager::RightRelease() { rightBool = false; }
void MyInputManager::SteeringPress() { steeringBool = true; }
void MyInputManager::SteeringRelease() { steeringBool = false; }
void MyInputManager::SlowMoPress() { slowmoBool = true; }
void MyInputManager::SlowMoRelease() { slowmoBool = false; }
void MyInputManager::HornPress() { TheRun().controls.horn = true; }
void MyInputManager::HornRelease() { TheRun().controls.horn = false; }
void MyInputManager::NosPress() { TheRun().controls.nos = true; }
void MyInputManager::NosRelease() { TheRun().controls.nos = false; }

}  // namespace game
