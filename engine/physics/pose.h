#pragma once
// A position and a rotation in world space.
#include "engine/core/mathf.h"

namespace engine {

struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};
};

}  // namespace engine
