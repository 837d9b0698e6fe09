#pragma once
// What a component learns about a contact between two solid colliders.
#include <vector>

#include "engine/core/mathf.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};        // points from the other collider towards this one
  float separation = 0.0f;  // negative while the two overlap
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other collider's body, null for a static collider
  // The other side's velocity minus this side's, at the contact, as the two met (before the
  // step pushed them apart), in m/s.
  Vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace engine
