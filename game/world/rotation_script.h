#pragma once
// A prop that turns about its own up axis by a fixed angle every frame.
#include "engine/core/component.h"

namespace game {

class RotationScript : public engine::Component {
 public:
  float speed = 1.0f;  // degrees per frame

  void Update() override;
};

}  // namespace game
