#pragma once
// The gameplay camera: a start shot from in front of the car, then a damped follow from behind
// in one of three views (chase, close, high), rolling with the steering when the horizon tilt
// is on, and a glide forward after the run is over.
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

  // The view (cameraCounter) and the glide after the run (speed) are the run's:
  // RunState::camera.

  void Update() override;
  void LateUpdate() override;

 private:
  void Follow(float frameTime);
};

}  // namespace game
