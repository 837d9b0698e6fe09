#pragma once
// The driver of a racing opponent: straight ahead along its own axis, easing towards its target
// speed at a rate picked at random when the race starts; it stands still before the start.
#include <vector>

#include "engine/core/component.h"

namespace game {

class EenemyCarScript : public engine::Component {
 public:
  std::vector<engine::Transform*> tyres;
  // Easing rates; entries 1 to 4 are the ones picked from.
  std::vector<float> values;
  float _speed = 0.0f;  // target speed, units per second along the car's forward axis
  float speed = 0.0f;
  float tempTime = 0.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Routine StartSequence();
};

}  // namespace game
