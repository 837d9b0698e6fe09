#pragma once
// The intro's clip, filmed live: a camera that sweeps down from high over the highway to the
// player's car, runs alongside it and drops in behind, over the clip's length.
#include "engine/core/component.h"

namespace content {

// It steers the world camera itself while its object is active, after the chase camera has
// placed it, so the clip is what the player's own camera sees.
class FlyByCamera : public engine::Component {
 public:
  float duration = 6.0f;  // game seconds from the first to the last shot
  engine::Transform* lens = nullptr;
  // The run's read-outs and controls step back while the clip plays.
  engine::GameObject* hud = nullptr;

  int ExecutionOrder() const override { return 1000; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace content
