#pragma once
// The inside of PhysicsWorld: Bullet's world and the records of every collider and body.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_entries.h"
#include "engine/physics/raycast_hit.h"

namespace engine::physics_internal {

struct WorldImpl {
  WorldImpl();
  ~WorldImpl();

  // Registration.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Dirty(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void Dirty(Rigidbody& rb);
  void Add(HingeJoint& j);
  void Remove(HingeJoint& j);
  ColliderEntry* FindCollider(long serial) const;

  // Brings Bullet's objects in line with the components (attachment, shapes, layers).
  void Rebuild();
  // Before the step: poses moved by the game, velocities and forces; after it: transforms.
  void PushState(float dt);
  void PullState(float dt);
  // Bullet sweeps only convex bodies; compound ones get the same guard here, after the step.
  void StopFastBodiesAtObstacles();
  void Step(float dt);
  // Joints: made for bodies that have their Bullet object, motors pushed, speeds read back.
  void BuildJoints();
  void PushJoints(float dt);
  void PullJoints();
  void DropJoints(BodyEntry& b);

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
               RaycastHit* hit, const Rigidbody* ignore);
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                    const Quat& rotation, uint32_t layerMask, bool includeTriggers);

  void RebuildBody(BodyEntry& b);
  void RebuildOwnObject(ColliderEntry& c);
  void RemoveOwnObject(ColliderEntry& c);
  void RemoveBodyObject(BodyEntry& b);
  void RefreshShape(ColliderEntry& c);
  // The body a collider belongs to: the first in the world on its object or the nearest parent.
  BodyEntry* AttachedBody(const Collider& c) const;
  void MapBodies();  // fills bodyOf, for AttachedBody

  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::map<long, std::unique_ptr<ColliderEntry>> colliders;  // by serial: a stable order
  std::map<long, std::unique_ptr<BodyEntry>> bodies;
  std::map<long, std::unique_ptr<JointEntry>> joints;
  // Each object that holds a body in the world, while Rebuild runs; kept to reuse its room.
  std::unordered_map<const GameObject*, BodyEntry*> bodyOf;
  long nextSerial = 1;
  bool structureDirty = false;
  uint64_t matrixVersion = 0;
  unsigned long layerChangesSeen = ~0ul;  // GameObject::layerChanges() at the last step
  long steps = 0;
  ContactTracker contacts;
};

}  // namespace engine::physics_internal
