#pragma once
// The physics world's records of its colliders and bodies, and the tag that every Bullet
// object carries back to them.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/mathf.h"

namespace engine {
class Collider;
class HingeJoint;
class Rigidbody;
}  // namespace engine

namespace engine::physics_internal {

struct BodyEntry;
struct ColliderEntry;

// Stored as the user pointer of every Bullet collision object.
struct ObjectTag {
  BodyEntry* body = nullptr;          // the body, or the body a trigger is attached to
  ColliderEntry* collider = nullptr;  // a collider of its own (static solid or trigger)
  uint32_t layers = 0;                // layer bits of the colliders it stands for
  uint32_t collidesWith = 0;          // layers those colliders touch
  bool trigger = false;
};

struct ColliderEntry {
  Collider* collider = nullptr;
  long serial = 0;
  BodyEntry* body = nullptr;  // the body it belongs to, null when static
  int layer = 0;
  bool trigger = false;
  bool dirty = true;
  std::unique_ptr<btBoxShape> shape;
  // Its own Bullet object: a static solid collider, or any trigger. Solid colliders of a body
  // are children of the body's compound shape instead.
  std::unique_ptr<btCollisionObject> object;
  ObjectTag tag;
  Vec3 seenPosition{0.0f};
  Quat seenRotation{1, 0, 0, 0};
};

struct BodyEntry {
  Rigidbody* rb = nullptr;
  long serial = 0;
  bool dirty = true;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> placeholder;  // for a body without solid colliders
  std::unique_ptr<btRigidBody> body;
  ObjectTag tag;
  std::vector<ColliderEntry*> solids;  // in the compound's child order
  Vec3 com{0.0f};                      // centre of mass in the object's frame
  Vec3 seenPosition{0.0f};
  Quat seenRotation{1, 0, 0, 0};
  bool kinematic = false;
  // State as the step began, for the relative velocity of contacts.
  Vec3 stepVelocity{0.0f}, stepAngularVelocity{0.0f}, stepCom{0.0f};
};

// A hinge between a body and the world; its Bullet constraint exists while the body has its
// Bullet object, and goes whenever the body is rebuilt (it is made again before the next step).
struct JointEntry {
  HingeJoint* joint = nullptr;
  long serial = 0;
  BodyEntry* body = nullptr;
  std::unique_ptr<btHingeConstraint> constraint;
  Vec3 localAxis{0.0f, 0.0f, 1.0f};  // in the body's frame
};

// The collider a Bullet result stands for: an object of its own, or a child of a compound.
inline ColliderEntry* ColliderOf(const btCollisionObject* object, int childIndex) {
  auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
  if (!tag) return nullptr;
  if (tag->collider) return tag->collider;
  if (!tag->body) return nullptr;
  const auto& solids = tag->body->solids;
  if (childIndex >= 0 && childIndex < static_cast<int>(solids.size())) return solids[childIndex];
  return solids.size() == 1 ? solids[0] : nullptr;
}

// Which Bullet objects may touch: never two parts of one body, never two static colliders,
// layers by the collision matrix, and for solid pairs at least one dynamic body (a trigger
// only needs a body on either side).
inline bool TagsInteract(const ObjectTag& a, const ObjectTag& b) {
  if (a.body && a.body == b.body) return false;
  if (!a.body && !b.body) return false;
  if ((a.collidesWith & b.layers) == 0) return false;
  if (a.trigger || b.trigger) return true;
  bool aDynamic = a.body && !a.body->kinematic;
  bool bDynamic = b.body && !b.body->kinematic;
  return aDynamic || bDynamic;
}

}  // namespace engine::physics_internal
