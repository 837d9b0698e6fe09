#pragma once
// The run tracker on the player car: turns driving into the run's statistics (score, distance,
// near misses with their combo, time at high speed and on the oncoming side), owns the car's
// own effects of a run (skid marks, boost flame and push, the sideways drift added to steering,
// recovery of a flipped or fallen car) and the two ends that come from driving itself: a crash
// into traffic and, in police chase, being caught.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {
class AudioSource;
class Rigidbody;
class TrailRenderer;
class VehicleController;
}  // namespace engine

namespace game {

class CarModifier;

class PlayerHandler : public engine::Component {
 public:
  // Scene settings of the car template.
  int nosMultiplier = 0;  // m/s² of forward push while boosting
  int nosPlusSpeed = 0;   // km/h the boost may push past the car's top upgrade speed
  engine::Vec4 skidmarkDark{0.04f, 0.04f, 0.04f, 0.75f};
  engine::Vec4 skidmarkLight{0.16f, 0.16f, 0.16f, 0.5f};
  engine::AudioSource* crashSound = nullptr;
  engine::AudioSource* nearMissSound = nullptr;
  engine::AudioSource* skidSound = nullptr;
  engine::TrailRenderer* skidmarks01 = nullptr;
  engine::TrailRenderer* skidmarks02 = nullptr;
  engine::GameObject* nosEffect = nullptr;
  engine::GameObject* speedParticles = nullptr;
  engine::GameObject* policeCars = nullptr;

  // Where the dashboard plugs in: it is told every counted near miss with its points, and it
  // owns the police meter (0..1) that decides a bust. Both may stay empty.
  std::function<void(float points)> onNearMiss;
  std::function<float()> policeMeterFill;

  // Links found when the car is created.
  engine::VehicleController* vehicleController = nullptr;
  CarModifier* carModifier = nullptr;
  engine::Rigidbody* rigid = nullptr;

  // Run statistics.
  float score = 0.0f;
  float speed = 0.0f;     // km/h
  float distance = 0.0f;  // km
  int nearMisses = 0;
  int combo = 0;
  float comboTime = 0.0f;
  float highSpeedCurrent = 0.0f, highSpeedTotal = 0.0f;
  float oppositeDirectionCurrent = 0.0f, oppositeDirectionTotal = 0.0f;
  engine::Vec3 previousPosition{0.0f};
  // Empty while no traffic car is beside the player on that side.
  std::string currentTrafficCarNameLeft, currentTrafficCarNameRight;
  bool gameOver = false;
  // Where the crash that ended the run touched the traffic car (world space); the crash's
  // sparks and debris fly from here.
  engine::Vec3 crashPoint{0.0f};

  // The tracker's process-wide flags (movement, collisionOccured, bonusCoinsCounter) are
  // the run's: RunState::player.

  static bool gameStarted();
  static int minimumSpeedForGainScore();
  static int minimumSpeedForHighSpeed();

  // Ends the run for this car: freezes it and, delayTime scaled seconds later, raises the
  // game-over flags. Safe to call again: it freezes again and raises the same flags.
  void OnGameOver(float delayTime);
  // Puts the car back upright on the road at x = ±9, y = 1.3.
  void ResetPosition();
  void ResetRotation();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine GameOverAfter(float delayTime);
  engine::Routine HidePoliceAfter(float seconds);
  engine::Routine ResetTimeScaleAfter(float seconds);
  void UpdateSkidmarks();
  void UpdateBoost();
  void UpdatePoliceChase();
  void ProbeNearMisses();
  void ProbeSide(const engine::Vec3& origin, const engine::Vec3& direction, std::string& name);
  void CountNearMiss();
  void SetPoliceShown(bool shown);
  void Freeze();

  int gameMode_ = 0;
  bool distanceCounting_ = false;
};

}  // namespace game
