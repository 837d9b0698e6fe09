// Ray casts and box overlaps against the physics world's current shapes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_internal {

namespace {

// Bullet's ray test against convex shapes iterates towards the surface and strays by
// centimetres on long boxes (a 500 m road segment), which a wheel's suspension feels. Every
// collider here is a box, so the broadphase picks the candidates and an exact slab test
// finds the hit.
struct RayCandidates : btBroadphaseRayCallback {
  uint32_t mask = 0;
  // A candidate whose tag names this body is passed over whole, so a ray cast from inside a
  // vehicle can leave out the vehicle itself.
  const BodyEntry* ignore = nullptr;
  Vec3 origin{0.0f}, direction{0.0f};
  float reach = 0.0f;
  // Distance of the nearest hit so far. It starts at the reach and only shrinks, so the order in
  // which the broadphase hands over candidates does not decide the result.
  float best = 0.0f;
  ColliderEntry* found = nullptr;
  Vec3 normal{0.0f};

  // Returns true for skipped and tested objects alike, because one hit does not end the search: a
  // later candidate may be nearer.
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
    // This rejects on the layer bits of the whole object. The colliders of a compound can differ
    // in layer, so Test checks the mask again for each one.
    if (!tag || tag->trigger || (tag->layers & mask) == 0) return true;
    if (ignore && tag->body == ignore) return true;
    const btTransform& pose = object->getWorldTransform();
    if (tag->collider) {
      Test(*tag->collider, pose);
    } else if (tag->body && tag->body->compound) {
      const btCompoundShape& compound = *tag->body->compound;
      // Child shape i and solids[i] must describe the same collider. If the two orders came apart,
      // the hit would be credited to the wrong collider and tested with the wrong extents.
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        Test(*tag->body->solids[i], pose * compound.getChildTransform(i));
      }
    }
    return true;
  }

  void Test(ColliderEntry& c, const btTransform& pose) {
    if ((mask & (1u << c.layer)) == 0) return;
    Vec3 half = ToGlm(c.shape->getHalfExtentsWithMargin());
    Quat q = ToGlm(pose.getRotation());
    Quat inv = glm::inverse(q);
    // The ray is moved into the box's own frame, where the faces lie at ±half on each axis.
    // Rotation keeps lengths, so with the unit direction from Raycast the values of t below are
    // metres along the world ray.
    Vec3 o = inv * (origin - ToGlm(pose.getOrigin()));
    Vec3 d = inv * direction;
    float near = -1e30f, far = 1e30f;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to this pair of faces would divide by almost zero. It either misses,
      // starting outside the slab, or the slab sets no limit and the other axes decide.
      if (std::abs(d[i]) < 1e-9f) {
        if (std::abs(o[i]) > half[i]) return;
        continue;
      }
      // Distances at which the ray crosses the two faces of this axis. With half 1, start -5 and
      // direction +1 they are 4 and 6: the ray enters at 4 and leaves at 6.
      float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > near) {
        near = t1;
        axis = i;
      }
      far = std::min(far, t2);
      // The ray leaves one slab before it enters another, so it passes the box by.
      if (near > far) return;
    }
    // A ray that starts inside a collider does not see it.
    if (axis < 0 || near < 0.0f || near > reach || near >= best) return;
    best = near;
    found = &c;
    Vec3 n{0.0f};
    // The face entered last is the one hit, and its normal points against the ray: moving towards
    // +x, the ray meets the -x face. The rotation q then takes the normal back to world space.
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    normal = q * n;
  }
};

// Gathers each touched collider once, however many contact points it yields. needsCollision
// filters whole objects, addSingleResult the single colliders of a compound.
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
    // A positive distance is a gap between the shapes, not an overlap.
    if (cp.getDistance() > 0.0f) return 0;
    // Bullet may report the pair in either order, so the side that is not the query has to be
    // found before its child index can be used.
    bool queryFirst = w0->getCollisionObject() == query;
    const btCollisionObject* other =
        queryFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderEntry* c = ColliderOf(other, queryFirst ? index1 : index0);
    if (!c || (mask & (1u << c->layer)) == 0) return 0;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

}  // namespace

// Returns false for a zero direction and for a distance that is zero, negative or NaN. On a miss,
// hit is left as the caller passed it.
bool WorldImpl::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                        uint32_t layerMask, RaycastHit* hit, const Rigidbody* ignore) {
  float len = glm::length(direction);
  if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
  Rebuild();
  Vec3 dir = direction / len;
  // An infinite distance is cut to 1e6 so that the end point of the ray stays finite.
  float reach = std::min(maxDistance, 1e6f);
  RayCandidates cb;
  cb.mask = layerMask;
  cb.ignore = ignore ? static_cast<const BodyEntry*>(ignore->entry_) : nullptr;
  cb.origin = origin;
  cb.direction = dir;
  cb.reach = reach;
  // Test accepts only hits nearer than best, so a surface exactly at the reach is not reported.
  cb.best = reach;
  // The broadphase reads these base class fields to clip the ray against bounding boxes, so they
  // must be filled before rayTest. For direction (0, -1, 0) the inverse is (BT_LARGE_FLOAT, -1,
  // BT_LARGE_FLOAT) and the signs are 0, 1, 0.
  for (int i = 0; i < 3; ++i) {
    cb.m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
    cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0f;
  }
  cb.m_lambda_max = reach;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  world->getBroadphase()->rayTest(from, to, cb);
  if (!cb.found) return false;
  if (hit) {
    hit->distance = cb.best;
    hit->point = origin + dir * cb.best;
    hit->normal = cb.normal;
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
  // Negative extents are mirrored and flat ones given a millimetre: (-2, 0, 1) becomes (2, 0.001,
  // 1).
  Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-3f));
  btBoxShape box(ToBt(half));
  // The collision margin lies inside the box, so it must stay well below the thinnest half extent.
  // With half extents (1, 1, 0.05) it is 0.01 rather than 0.04.
  box.setMargin(std::min({0.04f, half.x * 0.2f, half.y * 0.2f, half.z * 0.2f}));
  // The probe is never added to the world. It lives on the stack for this one contactTest.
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
