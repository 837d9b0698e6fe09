#pragma once
// One car of the highway traffic: it keeps its lane at the lane's speed, slows down behind the
// car in its look-ahead volume, shows brake, signal and hazard lights, flashes and honks at a
// player closing in from behind, and after a crash rolls to a stop until the pool places it
// again. Told "ChangeLines" (the player flashing it), it signals and moves over into the free
// neighbouring lane of its half of the road.
//
// The creation steps need the whole car, so add this component after the car's children (body
// collider, lights, wheels) exist.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class Light;
class AudioSource;
}  // namespace engine

namespace game {

enum class ChangingLines { Straight = 0, Right = 1, Left = 2 };
enum class SignalsOn { Off = 0, Right = 1, Left = 2, All = 3 };

class TrafficCar : public engine::Component {
 public:
  static constexpr float kClearDistance = 80.0f;
  static constexpr float kSpawnProtectionTime = 0.5f;
  static constexpr float kFlashWait = 0.5f;
  // The lane change: top sideways speed (m/s), how fast it builds up (m/s²), how strongly the
  // car homes in on the new lane's centre (1/s), and when it counts as there (m).
  static constexpr float kLaneChangeSpeed = 3.0f;
  static constexpr float kLaneChangeAcceleration = 8.0f;
  static constexpr float kLaneChangeGain = 2.5f;
  static constexpr float kLaneArrival = 0.05f;

  engine::Rigidbody* rigid = nullptr;
  bool immobilized = false;
  engine::BoxCollider* bodyCollider = nullptr;
  engine::BoxCollider* triggerCollider = nullptr;
  ChangingLines changingLines = ChangingLines::Straight;
  int currentLine = 0;
  // m/s: top speed in the lanes with an even index, and in every other lane.
  float maximumSpeed = 10.0f;
  float maximumSpeed02 = 10.0f;
  float _maximumSpeed = 0.0f;
  float desiredSpeed = 0.0f;
  float distance = kClearDistance;
  std::vector<engine::Transform*> wheelModels;
  float wheelRotation = 0.0f;
  std::vector<engine::Light*> brakeLights;
  std::vector<engine::Light*> signalLights;
  bool headlightsOn = true;
  bool brakingOn = false;
  SignalsOn signalsOn = SignalsOn::Off;
  float signalTimer = 0.0f;
  float spawnProtection = 0.0f;
  std::string engineSound;
  std::string hornSound;
  engine::AudioSource* engineSoundSource = nullptr;
  engine::AudioSource* hornSoundSource = nullptr;
  engine::GameObject* headlights = nullptr;

  // The lane a lane change is heading for, -1 while none is chosen.
  int targetLine = -1;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnMessage(std::string_view message) override;

  void OnReAligned();
  void ChangeLines();
  void SpeedUp();

 private:
  void UpdateLights();
  void StartHonkAndFlash();
  void StopHonkAndFlash();
  void HonkAndFlash();
  engine::Routine Flash();
  void RestartHorn();
  bool OnTrafficLayer(const engine::Collider& other) const;
  // Lane changes: pick the lane, wait for it to be free, then slide across.
  void SteerIntoNewLane(engine::Vec3& velocity);
  int NeighbourLine(ChangingLines side) const;
  bool LineIsFree(int line) const;

  engine::RoutineId flashRoutine_ = 0;
  bool laneChangeStarted_ = false;
};

}  // namespace game
