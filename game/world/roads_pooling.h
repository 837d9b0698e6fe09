#pragma once
// Keeps the highway endless with four road segments: whenever the player passes a marker in
// the road, the segment furthest behind moves to the front.
#include <array>

#include "engine/core/component.h"

namespace game {

class RoadsPooling : public engine::Component {
 public:
  static constexpr int kSegmentLength = 450;

  // The four segments in the order they lie along the road, 450 apart from z 0.
  std::array<engine::Transform*, 4> roads{};
  engine::Transform* reference = nullptr;  // the player car
  int nextPosition = 1800;
  int counter = 0;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
