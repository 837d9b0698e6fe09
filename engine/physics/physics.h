#pragma once
// Scene queries against the running physics world, for game code.
#include <cstdint>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

struct Physics {
  // True when the ray hits a solid collider on one of the mask's layers within maxDistance;
  // triggers never stop a ray. `hit` may be null.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit* hit);
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit) {
    return Raycast(origin, direction, maxDistance, layerMask, &hit);
  }
  static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& rotation = Quat(1, 0, 0, 0),
                                           uint32_t layerMask = Layers::kAllLayers,
                                           bool includeTriggers = false);
  static Vec3 gravity();
  static void SetGravity(const Vec3& g);
};

}  // namespace engine
