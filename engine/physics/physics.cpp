/*
 * Forwards the static queries and gravity calls to the current PhysicsWorld, which is looked up on
 * each call. Without a world the queries find nothing and gravity() answers the same default that
 * WorldImpl starts with.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit* hit) {
  PhysicsWorld* w = PhysicsWorld::Current();
  // With no world, `hit` is left unwritten.
  return w && w->Raycast(origin, direction, maxDistance, layerMask, hit);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& rotation, uint32_t layerMask,
                                           bool includeTriggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w) return {};
  return w->OverlapBox(center, halfExtents, rotation, layerMask, includeTriggers);
}

Vec3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vec3& g) {
  // Without a world the value is dropped; a world made later starts from its own default.
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

}  // namespace engine
