#include "game/world/traffic_car.h"

#include <algorithm>
#include <bit>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/light.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "game/core/game_tuning.h"
#include "game/world/traffic_pooling.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Mathf::Clamp;
using engine::Mathf::Lerp;

int TrafficLayer() {
  std::uint32_t mask = GameTuning::Instance().trafficCarsLayer;
  return mask == 0 ? 0 : std::countr_zero(mask);
}

}  // namespace

void TrafficCar::Awake() {
  // A car that keeps its lane on its own: no tipping, no bouncing off the road.
  rigid = GetComponent<engine::Rigidbody>();
  if (rigid) {
    rigid->SetDrag(1.0f);
    rigid->SetAngularDrag(4.0f);
    rigid->SetMaxAngularVelocity(2.5f);
    rigid->SetConstraints(engine::FreezeRotationX | engine::FreezeRotationZ |
                          engine::FreezePositionY);
  }
  // Lamps glow without lighting the road.
  for (engine::Light* light : gameObject().GetComponentsInChildren<engine::Light>(true))
    light->glowOnly = true;
  // Nothing ahead yet: the car starts at its lane's speed.
  distance = kClearDistance;
  _maximumSpeed = maximumSpeed;
  // The look-ahead volume, from 0.5 inside the rear to 70.5 beyond the front.
  if (!bodyCollider) {
    for (auto* box : gameObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
      if (!box->isTrigger()) {
        bodyCollider = box;
        break;
      }
    }
  }
  if (bodyCollider) {
    engine::GameObject& volume = gameObject().scene().CreateObject("TriggerVolume", &transform());
    // Set up while switched off, so the physics world first meets the finished trigger.
    volume.SetActive(false);
    engine::Transform& body = bodyCollider->transform();
    volume.transform().SetPosition(bodyCollider->bounds().center);
    volume.transform().SetRotation(body.rotation());
    volume.transform().SetLocalScale(body.lossyScale() / transform().lossyScale());
    const Vec3 size = bodyCollider->size();
    const Vec3 centre = bodyCollider->center();
    triggerCollider = &volume.AddComponent<engine::BoxCollider>(
        Vec3(centre.x, 0.0f, centre.z + 35.5f), Vec3(size.x - 0.7f, size.y, size.z + 70.0f));
    triggerCollider->SetTrigger(true);
    if (int layer = engine::Layers::NameToLayer("TrafficCarVolume"); layer >= 0)
      volume.SetLayer(layer);
    volume.SetActive(true);
  }
  // The engine hums close by, heard from 5 units in and full from 2, and not at all farther
  // off: a pool of forty cars each held at the 5-unit level would drone over the whole road. The
  // horn carries.
  engineSoundSource = &gameObject().AddComponent<engine::AudioSource>(engineSound, true, 1.0f);
  engineSoundSource->spatialBlend = 1.0f;
  engineSoundSource->minDistance = 2.0f;
  engineSoundSource->maxDistance = 5.0f;
  engineSoundSource->rolloff = engine::audio::Rolloff::Linear;
  engineSoundSource->pitch = 1.5f;
  engineSoundSource->playOnAwake = true;  // again every time the car is placed
  engineSoundSource->Play();
  hornSoundSource = &gameObject().AddComponent<engine::AudioSource>(hornSound, false, 1.0f);
  hornSoundSource->spatialBlend = 1.0f;
  hornSoundSource->minDistance = 10.0f;
  hornSoundSource->maxDistance = 100.0f;
  // Everything solid about the car is traffic for the player's probes and crash test.
  const int trafficLayer = TrafficLayer();
  for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
    if (c != triggerCollider) c->gameObject().SetLayer(trafficLayer);
  }
}

void TrafficCar::Update() {
  const float dt = engine::Time::deltaTime;
  // Even lanes (0, 2, 4, 6) drive at maximumSpeed, the others at maximumSpeed02.
  const bool evenLine =
      currentLine == 0 || currentLine == 2 || currentLine == 4 || currentLine == 6;
  _maximumSpeed = evenLine ? maximumSpeed : maximumSpeed02;
  // Time since the car was placed (spawn protection).
  spawnProtection += dt;
  // Turn signals blink once a second; brake and head lights follow.
  signalTimer += dt;
  if (signalTimer >= 1.0f) signalTimer = 0.0f;
  UpdateLights();
  // The wheels turn with the speed.
  wheelRotation += desiredSpeed * 20.0f * dt;
  const engine::Quat spin = engine::Quaternion::Euler(wheelRotation, 0.0f, 0.0f);
  for (engine::Transform* wheel : wheelModels) {
    if (wheel) wheel->SetLocalRotation(spin);
  }
}

void TrafficCar::UpdateLights() {
  const float dt = engine::Time::deltaTime;
  const bool lit = signalTimer < 0.5f;
  for (engine::Light* light : signalLights) {
    if (!light) continue;
    // A lamp on the car itself sits where it was built; only another's needs the car's frame.
    engine::Transform& lamp = light->transform();
    const float side = lamp.parent() == &transform()
                           ? lamp.localPosition().x
                           : transform().InverseTransformPoint(lamp.position()).x;
    bool blinking = signalsOn == SignalsOn::All || (signalsOn == SignalsOn::Left && side < 0.0f) ||
                    (signalsOn == SignalsOn::Right && side > 0.0f);
    light->intensity = blinking && lit ? 1.0f : 0.0f;
  }
  const float goal = brakingOn ? 1.0f : headlightsOn ? 0.3f : 0.0f;
  for (engine::Light* light : brakeLights) {
    if (light) light->intensity = Lerp(light->intensity, goal, dt * 10.0f);
  }
}

void TrafficCar::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime;
  // Standstill at 10 or less behind the car ahead, full speed from 60.
  if (immobilized) {
    desiredSpeed = Lerp(desiredSpeed, 0.0f, dt);
  } else {
    desiredSpeed = _maximumSpeed * Clamp((distance - 10.0f) / 50.0f, 0.0f, 1.0f);
  }
  // Brake lights while closing on the car ahead.
  brakingOn = distance < 50.0f;
  // The body turns smoothly towards the desired speed along its heading, and into the new lane
  // while changing lanes.
  if (!rigid) return;
  Vec3 velocity =
      engine::Vector3::Slerp(rigid->velocity(), transform().forward() * desiredSpeed, dt * 3.0f);
  if (!immobilized && changingLines != ChangingLines::Straight) SteerIntoNewLane(velocity);
  rigid->SetVelocity(velocity);
  rigid->SetAngularVelocity(
      engine::Vector3::Slerp(rigid->angularVelocity(), engine::Vector3::zero, dt * 10.0f));
}

void TrafficCar::SteerIntoNewLane(Vec3& velocity) {
  TrafficPooling* pool = TrafficPooling::Instance();
  if (!pool || pool->lines.empty()) return;
  if (targetLine < 0) {
    // A car in an outer lane can only make way towards the middle of its half.
    ChangingLines side = changingLines;
    int line = NeighbourLine(side);
    if (line < 0) {
      side = side == ChangingLines::Right ? ChangingLines::Left : ChangingLines::Right;
      line = NeighbourLine(side);
    }
    if (line < 0) {
      changingLines = ChangingLines::Straight;
      return;
    }
    changingLines = side;
    targetLine = line;
  }
  signalsOn = changingLines == ChangingLines::Right ? SignalsOn::Right : SignalsOn::Left;
  // Signal first; move over once nothing is beside or just ahead in the new lane.
  if (!laneChangeStarted_) {
    if (!LineIsFree(targetLine)) return;
    laneChangeStarted_ = true;
  }
  const float targetX = pool->lines[static_cast<size_t>(targetLine)]->position().x;
  const float dx = targetX - transform().position().x;
  if (std::abs(dx) <= kLaneArrival) {
    velocity.x = 0.0f;
    currentLine = targetLine;
    targetLine = -1;
    laneChangeStarted_ = false;
    changingLines = ChangingLines::Straight;
    signalsOn = SignalsOn::Off;
    // The car it was following is in the old lane now.
    distance = kClearDistance;
    return;
  }
  const float goal = Clamp(dx * kLaneChangeGain, -kLaneChangeSpeed, kLaneChangeSpeed);
  velocity.x = engine::Mathf::MoveTowards(rigid->velocity().x, goal,
                                          kLaneChangeAcceleration * engine::Time::fixedDeltaTime);
}

int TrafficCar::NeighbourLine(ChangingLines side) const {
  TrafficPooling* pool = TrafficPooling::Instance();
  if (!pool || currentLine < 0 || currentLine >= static_cast<int>(pool->lines.size())) return -1;
  const float fromX = pool->lines[static_cast<size_t>(currentLine)]->position().x;
  const bool leftHalf = fromX <= 0.0f;
  // The car's own right: towards +x on the right half, towards -x for oncoming traffic.
  const float towardsRight = transform().right().x >= 0.0f ? 1.0f : -1.0f;
  const float direction = side == ChangingLines::Right ? towardsRight : -towardsRight;
  int best = -1;
  float bestStep = 0.0f;
  for (int i = 0; i < static_cast<int>(pool->lines.size()); ++i) {
    engine::Transform* line = pool->lines[static_cast<size_t>(i)];
    if (i == currentLine || !line) continue;
    const float x = line->position().x;
    if ((x <= 0.0f) != leftHalf) continue;
    const float step = (x - fromX) * direction;
    if (step > 0.1f && (best < 0 || step < bestStep)) {
      best = i;
      bestStep = step;
    }
  }
  return best;
}

bool TrafficCar::LineIsFree(int line) const {
  TrafficPooling* pool = TrafficPooling::Instance();
  if (!pool || !bodyCollider) return false;
  const float laneX = pool->lines[static_cast<size_t>(line)]->position().x;
  const float fromX = transform().position().x;
  const engine::Bounds body = bodyCollider->bounds();
  const float length = bodyCollider->size().z;
  // From 6 behind the rear to 15 beyond the front of the car, across the new lane.
  constexpr float kBehind = 6.0f, kAhead = 15.0f;
  Vec3 centre = body.center + transform().forward() * ((kAhead - kBehind) * 0.5f);
  centre.x = laneX;
  const Vec3 half(std::max(0.5f, std::abs(laneX - fromX) * 0.5f - 0.3f), body.extents.y,
                  (length + kBehind + kAhead) * 0.5f);
  const std::uint32_t mask =
      GameTuning::Instance().trafficCarsLayer | engine::Layers::GetMask({"Player"});
  for (engine::Collider* c :
       engine::Physics::OverlapBox(centre, half, transform().rotation(), mask)) {
    if (!rigid || c->attachedRigidbody() != rigid) return false;
  }
  return true;
}

bool TrafficCar::OnTrafficLayer(const engine::Collider& other) const {
  return (std::uint32_t{1} << other.gameObject().layer()) ==
         GameTuning::Instance().trafficCarsLayer;
}

void TrafficCar::OnTriggerStay(engine::Collider& other) {
  // Only a car's solid body in our look-ahead volume counts, not us inside someone else's.
  if (!OnTrafficLayer(other) || other.isTrigger()) return;
  engine::Rigidbody* body = other.attachedRigidbody();
  const Vec3 otherPosition = body ? body->transform().position() : other.transform().position();
  distance = engine::Vector3::Distance(transform().position(), otherPosition);
}

void TrafficCar::OnTriggerEnter(engine::Collider& other) {
  if (other.isTrigger() || !other.gameObject().CompareTag("Player")) return;
  StartHonkAndFlash();
}

void TrafficCar::OnTriggerExit(engine::Collider& other) {
  // The player's car leaving, whatever layer it is on (it has a layer of its own).
  if (other.isTrigger() || !other.gameObject().CompareTag("Player")) return;
  StopHonkAndFlash();
}

void TrafficCar::StartHonkAndFlash() {
  // One flashing rhythm per car, however many of the player's colliders come in.
  CancelInvoke("HonkAndFlash");
  InvokeRepeating(
      "HonkAndFlash", [this] { HonkAndFlash(); }, 0.1f, 1.0f);
}

void TrafficCar::StopHonkAndFlash() {
  CancelInvoke("HonkAndFlash");
  StopCoroutine(flashRoutine_);
  flashRoutine_ = 0;
  if (hornSoundSource) hornSoundSource->Stop();
  // A flash cut short must not leave the headlights on.
  if (headlights) headlights->SetActive(false);
}

void TrafficCar::HonkAndFlash() {
  if (!gameObject().activeInHierarchy()) return;
  flashRoutine_ = StartCoroutine(Flash());
}

engine::Routine TrafficCar::Flash() {
  RestartHorn();
  if (headlights) headlights->SetActive(true);
  co_await engine::Wait(kFlashWait);
  RestartHorn();
  if (headlights) headlights->SetActive(false);
}

void TrafficCar::RestartHorn() {
  if (!hornSoundSource) return;
  hornSoundSource->Stop();
  hornSoundSource->Play();
}

void TrafficCar::OnCollisionEnter(const engine::Collision&) {
  // Bumps while a car is being placed are the placement's doing, not a crash.
  if (spawnProtection < kSpawnProtectionTime) return;
  immobilized = true;
  signalsOn = SignalsOn::All;
}

void TrafficCar::OnMessage(std::string_view message) {
  if (message == "OnReAligned")
    OnReAligned();
  else if (message == "ChangeLines")
    ChangeLines();
  else if (message == "SpeedUp")
    SpeedUp();
}

void TrafficCar::OnReAligned() {
  immobilized = false;
  spawnProtection = 0.0f;
  if (rigid) {
    rigid->SetVelocity(engine::Vector3::zero);
    rigid->SetAngularVelocity(engine::Vector3::zero);
  }
  signalsOn = SignalsOn::Off;
  changingLines = ChangingLines::Straight;
  targetLine = -1;
  laneChangeStarted_ = false;
  distance = kClearDistance;
  StopHonkAndFlash();
}

void TrafficCar::ChangeLines() {
  if (changingLines != ChangingLines::Straight) return;
  changingLines = engine::Random::Range(0, 2) == 0 ? ChangingLines::Left : ChangingLines::Right;
}

void TrafficCar::SpeedUp() { distance = kClearDistance; }

}  // namespace game
