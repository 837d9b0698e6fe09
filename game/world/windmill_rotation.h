#pragma once
// A windmill's rotor: tilted 25 degrees, starting at a random angle, turning 3 degrees a frame.
#include "engine/core/component.h"

namespace game {

class WindmillRotation : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  float angle() const { return angle_; }

 private:
  // Kept here rather than read back from the rotation, which would not give back the same
  // three angles.
  float angle_ = 0.0f;
};

}  // namespace game
