#pragma once
// A plain follow camera for the object tagged "Camera": damped turning and height, no views,
// no roll, no start or end shots.
#include "engine/core/component.h"

namespace game {

class GamePlayCamera : public engine::Component {
 public:
  engine::Transform* target = nullptr;
  float distance = 10.0f;
  float height = 5.0f;
  float rotationDamping = 3.0f;
  float heightDamping = 2.0f;

  void LateUpdate() override;
};

}  // namespace game
