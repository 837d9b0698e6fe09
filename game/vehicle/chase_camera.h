#pragma once
// The gameplay camera: a start shot from in front of the car, then a damped follow from behind
// in one of three views (chase, close, high), rolling with the steering when the horizon tilt
// is on, and a glide forward after the run is over. A crash shakes the picture for a moment and
// the glide turns to keep the wreck in sight. "Reduce motion" keeps the horizon level and the
// picture still; the lens takes the player's field of view.
#include "engine/core/component.h"

namespace game {

class ChaseCamera : public engine::Component {
 public:
  engine::Transform* cameraPoint01 = nullptr;
  engine::Transform* cameraPoint02 = nullptr;
  engine::Transform* cameraPoint03 = nullptr;
  engine::Transform* target = nullptr;
  engine::Transform* childObject = nullptr;
  float distance = 10.0f;
  float height = 5.0f;
  float rotationDamping = 3.0f;
  float heightDamping = 2.0f;
  float rotationZ = 0.0f;

  // The jolt of a crash: how long it lasts (seconds of game time) and how far the lens is
  // thrown at its start (metres); it dies away over its length.
  float shakeSeconds = 0.45f;
  float shakeAmplitude = 0.35f;
  // How quickly the gliding camera turns to the wreck (per second), and how much it climbs for
  // each metre it glides, so that it looks down on the wreck once past it.
  float wreckTurnRate = 6.0f;
  float wreckRise = 0.35f;

  // The view (cameraCounter) and the glide after the run (speed) are the run's:
  // RunState::camera.

  void Update() override;
  void LateUpdate() override;

 private:
  void Follow(float frameTime);
  // The player's field of view (a display option) on the lens, whichever the view.
  void ApplyFieldOfView();
  void Shake(float frameTime);
  float shakeLeft_ = 0.0f;
  bool shaken_ = false;
};

}  // namespace game
