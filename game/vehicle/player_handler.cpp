#include "game/vehicle/player_handler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/car_modifier.h"
#include "game/vehicle/my_input_manager.h"

namespace game {

using engine::Time;
using engine::Vec3;
using engine::Mathf::Lerp;

namespace {

constexpr int kPoliceChase = 3;
constexpr float kPoliceHideDelay = 4.0f;  // the police drive off after the start in a chase
constexpr float kSideProbeLength = 3.0f;
constexpr float kAheadProbeLength = 65.0f;
constexpr float kProbeRaise = 0.5f;
constexpr float kComboTimeout = 3.0f;
constexpr float kCrashTimeReset = 2.0f;
constexpr float kRoadShoulderX = 9.0f;
constexpr float kResetHeight = 1.3f;

// The upright guard's test on one Euler angle as read back in 0..360.
bool TippedOver(float degrees) { return degrees > 50.0f && degrees < 310.0f; }

}  // namespace

bool PlayerHandler::gameStarted() { return TheRun().gameplay.gameStarted; }
int PlayerHandler::minimumSpeedForGainScore() {
  return GameTuning::Instance().minimumSpeedForGainScore;
}
int PlayerHandler::minimumSpeedForHighSpeed() {
  return GameTuning::Instance().minimumSpeedForHighSpeed;
}

void PlayerHandler::Awake() {
  vehicleController = gameObject().GetComponentInParent<engine::VehicleController>();
  carModifier = gameObject().GetComponentInParent<CarModifier>();
  rigid = gameObject().GetComponentInParent<engine::Rigidbody>();
}

void PlayerHandler::Start() {
  gameMode_ = ProfileStore::ReadInt("GameMode");
  if (gameMode_ == kPoliceChase) {
    StartCoroutine(HidePoliceAfter(kPoliceHideDelay));
  } else {
    SetPoliceShown(false);
  }
}

engine::Routine PlayerHandler::HidePoliceAfter(float seconds) {
  co_await engine::Wait(seconds);
  SetPoliceShown(false);
}

void PlayerHandler::SetPoliceShown(bool shown) {
  if (policeCars) policeCars->SetActive(shown);
}

void PlayerHandler::Update() {
  const float dt = Time::deltaTime;
  UpdateSkidmarks();
  if (gameStarted()) UpdateBoost();
  // The drift follows the steering a little, on top of the car's own turn.
  if (gameStarted() && !TheRun().gameplay.gameOver) {
    float steer = vehicleController ? vehicleController->steerInput : 0.0f;
    TheRun().player.movement = Lerp(TheRun().player.movement, steer / 3.5f, dt * 5.0f);
  }
  // Once the run is over nothing more counts.
  if (gameOver) {
    TheRun().player.movement = 0.0f;
    return;
  }
  if (!gameStarted()) return;
  // Speed and distance, from the car's own movement.
  speed = vehicleController ? vehicleController->speed() : 0.0f;
  Vec3 position = transform().position();
  // The run counts from where the car stands when it starts, not from the world's origin: a
  // race starts 545 m up the road, and the running start rolls on before the hand-over.
  if (!distanceCounting_) {
    distanceCounting_ = true;
    previousPosition = position;
  }
  distance += glm::length(position - previousPosition) / 1000.0f;
  previousPosition = position;
  // Score grows with speed above the scoring speed.
  if (speed >= static_cast<float>(minimumSpeedForGainScore())) score += speed * dt * 0.1f;
  // Time at high speed: the current stretch and the run's total.
  const float highSpeed = static_cast<float>(minimumSpeedForHighSpeed());
  if (speed >= highSpeed) {
    highSpeedCurrent += dt;
    highSpeedTotal += dt;
  } else {
    highSpeedCurrent = 0.0f;
  }
  // The left half of the road carries the oncoming traffic.
  if (speed >= 0.5f * highSpeed && position.x <= 0.0f) {
    oppositeDirectionCurrent += dt;
    oppositeDirectionTotal += dt;
  } else {
    oppositeDirectionCurrent = 0.0f;
  }
  // A combo ends when no near miss follows within kComboTimeout seconds.
  comboTime += dt;
  if (comboTime >= kComboTimeout) combo = 0;
  if (gameMode_ == kPoliceChase) UpdatePoliceChase();
}

void PlayerHandler::UpdateSkidmarks() {
  float steer = vehicleController ? vehicleController->steerInput : 0.0f;
  bool emit = steer > 0.5f || steer < -0.5f;
  if (emit) {
    // The outer tyre of the turn leaves the darker mark.
    const bool right = steer > 0.5f;
    if (skidmarks01) {
      skidmarks01->emitting = true;
      skidmarks01->color = right ? skidmarkDark : skidmarkLight;
    }
    if (skidmarks02) {
      skidmarks02->emitting = true;
      skidmarks02->color = right ? skidmarkLight : skidmarkDark;
    }
    if (skidSound && !skidSound->isPlaying()) skidSound->Play();
  } else {
    if (skidmarks01) skidmarks01->emitting = false;
    if (skidmarks02) skidmarks02->emitting = false;
    if (skidSound) skidSound->Stop();
  }
}

void PlayerHandler::UpdateBoost() {
  const bool boosting = TheRun().controls.nos && TheRun().controls.nosInput > 0.0f;
  if (speedParticles) speedParticles->SetActive(boosting);
  if (nosEffect) nosEffect->SetActive(boosting);
  if (!boosting || !rigid) return;
  const float ceiling =
      (carModifier ? carModifier->SpeedLevel03 : 0.0f) + static_cast<float>(nosPlusSpeed);
  if (speed < ceiling) {
    rigid->AddForce(transform().forward() * static_cast<float>(nosMultiplier),
                    engine::ForceMode::Acceleration);
  }
}

void PlayerHandler::UpdatePoliceChase() {
  if (TheRun().player.collisionOccured) {
    SetPoliceShown(false);
    return;
  }
  SetPoliceShown(speed <= TheRun().gameplay.policeChaseSpeed);
  if (policeMeterFill && policeMeterFill() >= 1.0f) {
    // Busted.
    SetPoliceShown(false);
    Freeze();
    OnGameOver(0.1f);
  }
}

void PlayerHandler::FixedUpdate() {
  // Near misses count only while the run is on.
  if (gameStarted() && !gameOver) ProbeNearMisses();
  // Each angle is read afresh: a reset leaves the car upright.
  if (TippedOver(transform().localEulerAngles().y)) ResetPosition();
  if (TippedOver(transform().localEulerAngles().x)) ResetPosition();
  if (TippedOver(transform().localEulerAngles().z)) ResetPosition();
  // A car thrown up or fallen through the road is put back.
  float y = transform().position().y;
  if (y > 10.0f || y < -1.0f) ResetPosition();
  // The sideways drift of the steering, on top of the car's own turn.
  transform().SetPosition(transform().position() + transform().right() * TheRun().player.movement);
}

void PlayerHandler::ProbeNearMisses() {
  Vec3 origin =
      (rigid ? rigid->worldCenterOfMass() : transform().position()) + Vec3(0.0f, kProbeRaise, 0.0f);
  // A car beside the player on either side that falls behind is a near miss.
  ProbeSide(origin, -transform().right(), currentTrafficCarNameLeft);
  ProbeSide(origin, transform().right(), currentTrafficCarNameRight);
  // With the high beams on, the car ahead is flashed out of the lane.
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, transform().forward(), kAheadProbeLength,
                               GameTuning::Instance().trafficCarsLayer, hit) &&
      vehicleController && vehicleController->highBeamHeadlightsOn) {
    engine::GameObject& car =
        hit.rigidbody ? hit.rigidbody->gameObject() : hit.transform->gameObject();
    car.SendMessage("ChangeLines");
  }
}

void PlayerHandler::ProbeSide(const Vec3& origin, const Vec3& direction, std::string& name) {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, direction, kSideProbeLength,
                               GameTuning::Instance().trafficCarsLayer, hit)) {
    // Only presence matters: a car that takes the place of another without a gap extends the
    // same near miss.
    name = hit.transform->gameObject().name();
  } else if (!name.empty()) {
    if (speed > static_cast<float>(minimumSpeedForGainScore())) CountNearMiss();
    name.clear();
  }
}

void PlayerHandler::CountNearMiss() {
  // One more near miss, and the combo grows.
  nearMisses += 1;
  comboTime = 0.0f;
  combo += 1;
  // 100 for the first two of a combo, then 50 more each, up to 2000.
  float points = std::clamp(static_cast<float>(combo) * 0.5f, 1.0f, 20.0f) * 100.0f;
  // Paid into the score, heard, and shown by the dashboard.
  score += points;
  if (nearMissSound) nearMissSound->Play();
  if (onNearMiss) onNearMiss(points);
}

void PlayerHandler::OnCollisionEnter(const engine::Collision& collision) {
  // Any touch breaks the combo.
  combo = 0;
  // Only a hard enough hit by traffic ends the run; a frozen car feels nothing.
  if (!rigid || rigid->isKinematic()) return;
  if (glm::length(collision.relativeVelocity) <
      static_cast<float>(GameTuning::Instance().minimumCollisionForGameOver))
    return;
  if (!collision.gameObject || (std::uint32_t{1} << collision.gameObject->layer()) !=
                                   GameTuning::Instance().trafficCarsLayer)
    return;
  // A crash: where it happened, its sound, the police gone, the run over.
  crashPoint = collision.contacts.empty() ? transform().position() : collision.contacts[0].point;
  if (crashSound && !crashSound->isPlaying()) crashSound->Play();
  SetPoliceShown(false);
  TheRun().player.collisionOccured = true;
  OnGameOver(0.1f);
  StartCoroutine(ResetTimeScaleAfter(kCrashTimeReset));
}

engine::Routine PlayerHandler::ResetTimeScaleAfter(float seconds) {
  co_await engine::Wait(seconds);
  // Ends a slow motion that was running at the crash.
  Time::timeScale = 1.0f;
}

void PlayerHandler::Freeze() {
  if (rigid) rigid->SetKinematic(true);
  if (vehicleController) {
    vehicleController->controllable = false;
    vehicleController->engineRunning = false;
  }
}

void PlayerHandler::OnGameOver(float delayTime) {
  Freeze();
  StartCoroutine(GameOverAfter(delayTime));
}

engine::Routine PlayerHandler::GameOverAfter(float delayTime) {
  co_await engine::Wait(delayTime);
  gameOver = true;
  TheRun().gameplay.gameOver = true;
}

void PlayerHandler::ResetPosition() {
  Vec3 p = transform().position();
  Vec3 back{p.x > 0.0f ? kRoadShoulderX : -kRoadShoulderX, kResetHeight, p.z};
  transform().SetPosition(back);
  // The recovery is no part of the drive: the run's distance does not count the jump.
  previousPosition += back - p;
  // The car goes on along the road at its speed; a fall or a sideways slide that put it off
  // the road does not come back with it, or a car that keeps falling would gather speed
  // without end.
  if (rigid) {
    Vec3 v = rigid->velocity();
    rigid->SetVelocity({0.0f, 0.0f, v.z});
  }
  ResetRotation();
}

void PlayerHandler::ResetRotation() {
  // Facing +z again; the car keeps its speed along the road.
  transform().SetRotation(engine::Quaternion::identity);
  if (rigid) rigid->SetAngularVelocity(Vec3(0.0f));
}

}  // namespace game
