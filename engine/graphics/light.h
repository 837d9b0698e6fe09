#pragma once
// A point or spot light on its object (spot lights shine along the object's forward axis).
// A glow-only light lights nothing and shows as a halo: brake, tail and signal lamps.
#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {

enum class LightType { Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Vec3 color{1.0f, 1.0f, 1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 45.0f;  // full cone, degrees
  bool glowOnly = false;
  bool halo = false;
  float haloSize = 0.6f;
};

}  // namespace engine
