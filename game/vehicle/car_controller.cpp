#include "game/vehicle/car_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "game/core/run_state.h"
#include "game/vehicle/gui_gameplay_input.h"

namespace game {

using engine::Time;
using engine::Vec3;
using engine::Mathf::Lerp;

namespace {

constexpr float kBoostAcceleration = 10.0f;
constexpr float kShiftPitch = 0.99f;

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Follow(engine::AudioSource* sound, bool playing) {
  if (!sound) return;
  if (playing && !sound->isPlaying()) sound->Play();
  if (!playing) sound->Stop();
}

}  // namespace

void CarController::Start() {
  const float fifth = maxSpeed / 5.0f;
  gearShiftingSpeeds = {std::floor(fifth), 2.0f * std::floor(fifth), std::floor(fifth * 3.0f),
                        std::floor(fifth * 4.0f), maxSpeed};
  currentGear = 1;
  currentSpeed = minSpeed;
  if (engineSound) engineSound->Play();
}

void CarController::Update() {
  const float dt = Time::deltaTime;
  const float gas = TheRun().controls.gasInput;
  const float brake = TheRun().controls.brakeInput;
  const float steer = TheRun().controls.steerInput;

  // The tyres roll with the speed.
  for (engine::Transform* tyre : tyres) {
    if (tyre) tyre->Rotate({currentSpeed, 0.0f, 0.0f});
  }
  // The gear from the speed and the shifting speeds.
  if (currentSpeed < gearShiftingSpeeds[0])
    currentGear = 1;
  else if (currentSpeed < gearShiftingSpeeds[1])
    currentGear = 2;
  else if (currentSpeed < gearShiftingSpeeds[2])
    currentGear = 3;
  else if (currentSpeed < gearShiftingSpeeds[3])
    currentGear = 4;
  else
    currentGear = 5;
  // Straight ahead when not steering.
  if (steer == 0.0f) transform().SetRotation(engine::Quaternion::identity);
  // Speed eases towards top speed on the gas, towards the minimum off it, faster while braking.
  if (gas == 1.0f) {
    currentSpeed = Lerp(currentSpeed, maxSpeed, dt * accSpeed);
  } else {
    currentSpeed = Lerp(currentSpeed, minSpeed, dt * dccSpeed);
  }
  if (brake == 1.0f) currentSpeed = Lerp(currentSpeed, minSpeed, dt * brakeIntensity);
  // The body leans into the turn; the nose dips under braking and lifts on the gas.
  rotationZ = Lerp(rotationZ, steer * 5.0f, dt * 10.0f);
  rotationY = Lerp(rotationY, steer * 5.0f, dt * 10.0f);
  float pitch = brake == 1.0f ? 1.0f : (gas == 1.0f ? -1.0f : 0.0f);
  rotationX = Lerp(rotationX, pitch, dt * 10.0f);
  // The horn also flashes the headlights.
  Show(headlights, TheRun().controls.horn);
  Follow(hornSound, TheRun().controls.horn);
  // Boost: flame, speed lines, sound and a forward push.
  const bool boost = TheRun().controls.nos;
  Show(speedParticles, boost);
  Show(nosEffect, boost);
  Follow(boostSound, boost);
  if (boost && rigid)
    rigid->AddRelativeForce({0.0f, 0.0f, kBoostAcceleration}, engine::ForceMode::Acceleration);
  // The engine's pitch rises through each gear; a shift is heard at the top of gears 1 to 4.
  const float shiftSpeed = gearShiftingSpeeds[static_cast<size_t>(currentGear - 1)];
  const float enginePitch = shiftSpeed > 0.0f ? currentSpeed / shiftSpeed : 0.0f;
  if (engineSound) engineSound->pitch = enginePitch;
  if (enginePitch >= kShiftPitch && currentGear <= 4) {
    engine::AudioSource* shift = gas == 1.0f ? gearShiftUpSound : gearShiftDownSound;
    if (shift && !shift->isPlaying()) shift->Play();
  }
  // Skid marks at full lock.
  const bool skid = steer <= -1.0f || steer >= 1.0f;
  if (skidmarks01) skidmarks01->emitting = skid;
  if (skidmarks02) skidmarks02->emitting = skid;
}

void CarController::FixedUpdate() {
  const float dt = Time::deltaTime;
  transform().Translate({0.0f, 0.0f, currentSpeed * dt});
  transform().Translate({TheRun().controls.steerInput * steerSensitivity * dt, 0.0f, 0.0f});
  if (body) {
    Vec3 e = body->localEulerAngles();
    body->SetLocalEulerAngles({e.x, rotationY, e.z});
  }
  if (chassis) {
    Vec3 e = chassis->localEulerAngles();
    chassis->SetLocalEulerAngles({rotationX, e.y, rotationZ});
  }
}

void CarController::ShiftUp() { currentGear += 1; }
void CarController::ShiftDown() { currentGear -= 1; }

}  // namespace game
