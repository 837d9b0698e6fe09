// Ray casts and box overlaps against the physics world's current shapes.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_internal {

namespace {


struct RayCallback : btCollisionWorld::RayResultCallback {
  uint32_t mask = 0;
  const BodyEntry* ignore = nullptr;
  ColliderEntry* found = nullptr;
  btVector3 normal;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
    if (!tag || tag->trigger || (tag->layers & mask) == 0) return false;
    return !(ignore && tag->body == ignore);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* c = ColliderOf(r.m_collisionObject, child);
    // A compound passes the broad test when any child is on the mask; each child answers alone.
    if (!c || (mask & (1u << c->layer)) == 0 || r.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    found = c;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() *
                                      r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* query = nullptr;
  uint32_t mask = 0;
  bool triggers = false;
  std::vector<ColliderEntry*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object == query) return false;
    auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
    if (!tag || (tag->layers & mask) == 0) return false;
    return triggers || !tag->trigger;
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0.0f) return 0;
    bool queryFirst = w0->getCollisionObject() == query;
    const btCollisionObject* other = queryFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderEntry* c = ColliderOf(other, queryFirst ? index1 : index0);
    if (!c || (mask & (1u << c->layer)) == 0) return 0;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

}  // namespace

bool WorldImpl::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                        uint32_t layerMask, RaycastHit* hit, const Rigidbody* ignore) {
  float len = glm::length(direction);
  if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
  Rebuild();
  Vec3 dir = direction / len;
  float reach = std::min(maxDistance, 1e6f);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  RayCallback cb;
  cb.mask = layerMask;
  cb.ignore = ignore ? static_cast<const BodyEntry*>(ignore->entry_) : nullptr;
  world->rayTest(from, to, cb);
  if (!cb.found) return false;
  if (hit) {
    hit->distance = cb.m_closestHitFraction * reach;
    hit->point = origin + dir * hit->distance;
    hit->normal = glm::normalize(ToGlm(cb.normal));
    hit->collider = cb.found->collider;
    hit->rigidbody = cb.found->body ? cb.found->body->rb : nullptr;
    hit->transform = &cb.found->collider->transform();
  }
  return true;
}

std::vector<Collider*> WorldImpl::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                             const Quat& rotation, uint32_t layerMask,
                                             bool includeTriggers) {
  Rebuild();
  Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-3f));
  btBoxShape box(ToBt(half));
  box.setMargin(std::min({0.04f, half.x * 0.2f, half.y * 0.2f, half.z * 0.2f}));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(ToBt(center, glm::normalize(rotation)));
  OverlapCallback cb;
  cb.query = &probe;
  cb.mask = layerMask;
  cb.triggers = includeTriggers;
  world->contactTest(&probe, cb);
  std::vector<Collider*> out;
  for (ColliderEntry* c : cb.found) out.push_back(c->collider);
  return out;
}

}  // namespace engine::physics_internal
