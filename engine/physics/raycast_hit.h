#pragma once
// What a ray cast found.
#include "engine/core/mathf.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a static collider
  Transform* transform = nullptr;  // the collider's transform
};

}  // namespace engine
