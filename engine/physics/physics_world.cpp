/*
 * Connects the engine to WorldImpl: stepping, queries and registration are passed straight on, and
 * a file-level pointer records which world is current. A new world takes over that pointer and
 * then registers the components that are already active. FixedStep simulates, while event delivery
 * waits for the separate AfterFixedStep call.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* g_current = nullptr;

// Registers a scene's active components. Their order does not matter for attachment, because
// Rebuild and BuildJoints work out later which body a collider or hinge belongs to.
void Adopt(Scene& scene, PhysicsWorld& world) {
  for (auto& object : scene.objects()) {
    for (auto& c : object->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) world.Register(*rb);
      if (auto* col = dynamic_cast<Collider*>(c.get())) world.Register(*col);
      if (auto* joint = dynamic_cast<HingeJoint*>(c.get())) world.Register(*joint);
    }
  }
}
}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics_internal::WorldImpl>()) {
  if (g_current) Log::Warn("a second physics world replaces the running one");
  g_current = this;
  // Without an engine the world starts empty. Persistent objects are adopted first and so get the
  // lower serials, which set the order in which WorldImpl walks its records.
  if (Engine* e = Engine::TryGet()) {
    Adopt(e->scenes().persistent(), *this);
    if (Scene* s = e->scenes().active()) Adopt(*s, *this);
  }
}

PhysicsWorld::~PhysicsWorld() {
  // Destroying the impl clears entry_ in the registered components, so none of them keeps a
  // pointer to a freed record.
  impl_.reset();
  // A world that has already been replaced must not clear its successor's pointer.
  if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

Vec3 PhysicsWorld::gravity() const { return physics_internal::ToGlm(impl_->world->getGravity()); }
void PhysicsWorld::SetGravity(const Vec3& g) {
  impl_->world->setGravity(physics_internal::ToBt(g));
}
long PhysicsWorld::stepCount() const { return impl_->steps; }

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

void PhysicsWorld::AfterFixedStep(float /*dt*/) {
  // Colliders are looked up by serial because one may be gone by now: FindCollider then gives
  // null, and as serials only count up, an old one cannot name a newer collider.
  impl_->contacts.Deliver([this](long serial) { return impl_->FindCollider(serial); });
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit* hit, const Rigidbody* ignore) {
  return impl_->Raycast(origin, direction, maxDistance, layerMask, hit, ignore);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& rotation, uint32_t layerMask,
                                                bool includeTriggers) {
  return impl_->OverlapBox(center, halfExtents, rotation, layerMask, includeTriggers);
}

void PhysicsWorld::Register(Collider& c) { impl_->Add(c); }
void PhysicsWorld::Unregister(Collider& c) { impl_->Remove(c); }
void PhysicsWorld::MarkDirty(Collider& c) { impl_->Dirty(c); }
void PhysicsWorld::Register(Rigidbody& rb) { impl_->Add(rb); }
void PhysicsWorld::Unregister(Rigidbody& rb) { impl_->Remove(rb); }
void PhysicsWorld::MarkDirty(Rigidbody& rb) { impl_->Dirty(rb); }
void PhysicsWorld::Register(HingeJoint& j) { impl_->Add(j); }
void PhysicsWorld::Unregister(HingeJoint& j) { impl_->Remove(j); }

}  // namespace engine
