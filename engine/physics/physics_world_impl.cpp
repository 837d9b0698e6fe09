/*
 * Keeps Bullet's objects in line with the engine's components. Add and Dirty only change records
 * and flags, while Remove also takes Bullet objects out at once; Rebuild later does the remaining
 * work in one pass. A body's solid colliders become children of its compound shape, whereas static
 * solids and triggers get objects of their own. The maps own the records, and components, tags and
 * shapes hold raw pointers to them, so the order of teardown matters throughout.
 */
#include "engine/physics/physics_world_impl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_internal {

namespace {

// Replaces Bullet's own group and mask test for new broadphase pairs. Pairs already found are not
// asked about again, which is why a layer change remakes the objects instead of just editing their
// tags. An object without a tag pairs with nothing.
struct LayerFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* a = static_cast<ObjectTag*>(o0->getUserPointer());
    auto* b = static_cast<ObjectTag*>(o1->getUserPointer());
    return a && b && TagsInteract(*a, *b);
  }
};

// The children of a compound body keep their own layers.
bool ChildShapesInteract(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* a = static_cast<const ColliderEntry*>(s0->getUserPointer());
  auto* b = static_cast<const ColliderEntry*>(s1->getUserPointer());
  if (!a || !b) return true;
  // A body's tag merges the layers of all its solids, so the broadphase may let through a pair
  // that one child must not touch. If a body has children on layers 4 and 5 and layer 0 ignores
  // only 4, the pair passes because of 5 and the child on 4 is turned away here.
  return (Layers::CollisionMask(a->layer) & (1u << b->layer)) != 0;
}

}  // namespace

WorldImpl::WorldImpl() {
  // Each part keeps raw pointers to those made before it. The members' declaration order makes the
  // world go before its solver, broadphase, dispatcher and configuration.
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  // A moving object's box in the broadphase tree reaches ahead along its motion (by half its
  // size), so a car at speed is re-filed and re-paired every few steps instead of every step.
  // Pairs are only found a little earlier: contacts and triggers come from the shapes.
  broadphase->setVelocityPrediction(1.0f);
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                    solver.get(), config.get());
  // Physics::gravity() returns this same value when there is no world; change both together.
  world->setGravity(btVector3(0, -9.81f, 0));
  // Only moving bodies get their bounds refreshed each step; a collider without a body sleeps
  // and is refreshed by hand on the steps the game moves it (the road's recycled segments).
  world->setForceUpdateAllAabbs(false);
  filter = std::make_unique<LayerFilter>();
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  // These two hooks are Bullet globals, not part of this world, so the function must not depend on
  // any one WorldImpl.
  gCompoundChildShapePairCallback = ChildShapesInteract;
  gCompoundCompoundChildShapePairCallback = ChildShapesInteract;
  matrixVersion = Layers::matrixVersion();
}

WorldImpl::~WorldImpl() {
  // Constraints refer to Bullet bodies, so they leave the world first. Clearing entry_ turns a
  // component's later Remove into a no-op.
  for (auto& [serial, j] : joints) {
    if (j->constraint) world->removeConstraint(j->constraint.get());
    j->joint->entry_ = nullptr;
  }
  joints.clear();
  for (auto& [serial, b] : bodies) {
    RemoveBodyObject(*b);
    b->rb->entry_ = nullptr;
  }
  // The bodies' compounds are gone by now, so nothing in Bullet still points at the colliders'
  // shapes.
  for (auto& [serial, c] : colliders) {
    RemoveOwnObject(*c);
    c->collider->entry_ = nullptr;
    c->collider->attached_ = nullptr;
  }
}

ColliderEntry* WorldImpl::FindCollider(long serial) const {
  auto it = colliders.find(serial);
  return it == colliders.end() ? nullptr : it->second.get();
}

// Makes only the record, which starts out dirty; its shape and Bullet object come with the next
// Rebuild. Adding a registered collider again does nothing.
void WorldImpl::Add(Collider& c) {
  if (c.entry_) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  e->serial = nextSerial++;
  e->layer = c.gameObject().layer();
  e->trigger = c.isTrigger();
  c.entry_ = e.get();
  colliders[e->serial] = std::move(e);
  structureDirty = true;
}

void WorldImpl::Remove(Collider& c) {
  auto* e = static_cast<ColliderEntry*>(c.entry_);
  if (!e) return;
  // A compound still points at this collider's shape: take the body out until it is rebuilt.
  if (e->body) {
    RemoveBodyObject(*e->body);
    e->body->dirty = true;
  }
  RemoveOwnObject(*e);
  contacts.Forget(e->serial);
  c.entry_ = nullptr;
  c.attached_ = nullptr;
  colliders.erase(e->serial);
  structureDirty = true;
}

// Only sets flags, so several changes between two steps cost one rebuild. A collider that is not
// in the world is ignored.
void WorldImpl::Dirty(Collider& c) {
  if (auto* e = static_cast<ColliderEntry*>(c.entry_)) {
    e->dirty = true;
    structureDirty = true;
  }
}

void WorldImpl::Add(Rigidbody& rb) {
  if (rb.entry_) return;
  auto e = std::make_unique<BodyEntry>();
  e->rb = &rb;
  e->serial = nextSerial++;
  rb.entry_ = e.get();
  bodies[e->serial] = std::move(e);
  structureDirty = true;
}

void WorldImpl::Remove(Rigidbody& rb) {
  auto* e = static_cast<BodyEntry*>(rb.entry_);
  if (!e) return;
  RemoveBodyObject(*e);
  for (auto& [serial, c] : colliders) {
    if (c->body != e) continue;
    c->body = nullptr;
    // A trigger's object stays in the world until the next Rebuild, and its tag must not point at
    // the body record erased below.
    c->tag.body = nullptr;
    c->collider->attached_ = nullptr;
    // If no other body is found, Rebuild compares null with null and sees no change of body; this
    // flag is what still gets the collider an object of its own.
    c->dirty = true;
  }
  rb.entry_ = nullptr;
  rb.hasPose_ = false;
  bodies.erase(e->serial);
  structureDirty = true;
}

void WorldImpl::Dirty(Rigidbody& rb) {
  if (auto* e = static_cast<BodyEntry*>(rb.entry_)) {
    e->dirty = true;
    structureDirty = true;
  }
}

// Relies on MapBodies having run since bodies were last added or removed, as bodyOf holds raw
// pointers that Remove does not clear.
BodyEntry* WorldImpl::AttachedBody(const Collider& c) const {
  for (Transform* t = &c.transform(); t; t = t->parent()) {
    auto found = bodyOf.find(&t->gameObject());
    if (found != bodyOf.end()) return found->second;
  }
  return nullptr;
}

void WorldImpl::MapBodies() {
  bodyOf.clear();
  for (auto& [serial, b] : bodies) {
    const GameObject& o = b->rb->gameObject();
    // An object with several registered bodies comes up once for each; the first visit settles it.
    if (bodyOf.count(&o)) continue;
    // The first body of the object in its components' order that is in the world.
    for (Rigidbody* rb : o.GetComponents<Rigidbody>()) {
      if (!rb->entry_) continue;
      bodyOf[&o] = static_cast<BodyEntry*>(rb->entry_);
      break;
    }
  }
}

void WorldImpl::Rebuild() {
  // Layers changed by the game since the last step, or a new collision matrix.
  bool matrixChanged = matrixVersion != Layers::matrixVersion();
  matrixVersion = Layers::matrixVersion();
  // Most steps no object changed its layer: the colliders are then not looked at.
  const bool layersMoved = layerChangesSeen != GameObject::layerChanges();
  layerChangesSeen = GameObject::layerChanges();
  if (layersMoved || matrixChanged) {
    for (auto& [serial, c] : colliders) {
      int layer = c->collider->gameObject().layer();
      // Tags hold copies of the matrix rows, so a new matrix makes every collider dirty even if
      // its layer stayed the same.
      if (layer == c->layer && !matrixChanged) continue;
      c->layer = layer;
      c->dirty = true;
      structureDirty = true;
    }
  }
  // Must come after the layer check, which can itself set the flag.
  if (!structureDirty) return;
  structureDirty = false;

  MapBodies();
  for (auto& [serial, c] : colliders) {
    BodyEntry* now = AttachedBody(*c->collider);
    if (now != c->body) {
      // Both bodies need a new compound: the old one to lose this child, the new one to gain it.
      if (c->body) c->body->dirty = true;
      if (now) now->dirty = true;
      c->body = now;
      c->dirty = true;
    } else if (c->dirty && c->body) {
      // The body's compound points at the shape that is about to be replaced.
      c->body->dirty = true;
    }
    c->collider->attached_ = now ? now->rb : nullptr;
  }
  // Stale bodies leave before any shape is remade, since RefreshShape frees boxes that their
  // compounds still use.
  for (auto& [serial, b] : bodies) {
    if (b->dirty) RemoveBodyObject(*b);
  }
  for (auto& [serial, c] : colliders) {
    if (!c->dirty) continue;
    RemoveOwnObject(*c);
    c->trigger = c->collider->isTrigger();
    RefreshShape(*c);
    RebuildOwnObject(*c);
    c->dirty = false;
  }
  // Comes last because RebuildBody reads the finished shape, layer and trigger flag of each
  // collider.
  for (auto& [serial, b] : bodies) {
    if (b->dirty) RebuildBody(*b);
  }
}

void WorldImpl::RefreshShape(ColliderEntry& c) {
  // A mirrored object has a negative scale, but half extents must be positive.
  Vec3 half = c.collider->localHalfExtents() * glm::abs(c.collider->transform().lossyScale());
  half = glm::max(half, Vec3(1e-3f));
  c.shape = std::make_unique<btBoxShape>(ToBt(half));
  float smallest = std::min({half.x, half.y, half.z});
  // Keeps Bullet's collision margin small against thin boxes: a smallest half extent of 0.1 gives
  // 0.02, and from 0.2 upwards it stays at 0.04.
  c.shape->setMargin(std::min(0.04f, smallest * 0.2f));
  // ChildShapesInteract finds the collider's layer through this pointer.
  c.shape->setUserPointer(&c);
}

void WorldImpl::RemoveOwnObject(ColliderEntry& c) {
  if (!c.object) return;
  world->removeCollisionObject(c.object.get());
  c.object.reset();
}

void WorldImpl::RebuildOwnObject(ColliderEntry& c) {
  c.tag = ObjectTag{c.body, &c, 1u << c.layer, Layers::CollisionMask(c.layer), c.trigger};
  if (c.body && !c.trigger) return;  // a child of its body's compound
  Transform& t = c.collider->transform();
  c.seenPosition = t.TransformPoint(c.collider->localCenter());
  c.seenRotation = t.rotation();
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setWorldTransform(ToBt(c.seenPosition, c.seenRotation));
  c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
  // A trigger on a body has to move along with it, so it is kinematic; anything without a body is
  // static.
  int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Overlaps are still detected, but the solver does not push anything apart.
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  // Only active objects get their bounds refreshed each step, so a body's trigger must never fall
  // asleep, while a collider without a body starts asleep.
  c.object->setActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.object->setFriction(0.5f);
  // Has to be set before the object is added: adding can already run LayerFilter, which rejects
  // objects without a tag.
  c.object->setUserPointer(&c.tag);
  world->addCollisionObject(c.object.get());
}

// Takes things down in order of use: constraints refer to the body, and the body to its compound.
// Calling it again is harmless, and the placeholder shape is kept for the next rebuild.
void WorldImpl::RemoveBodyObject(BodyEntry& b) {
  DropJoints(b);
  if (b.body) world->removeRigidBody(b.body.get());
  b.body.reset();
  b.compound.reset();
}

void WorldImpl::RebuildBody(BodyEntry& b) {
  RemoveBodyObject(b);
  Rigidbody& rb = *b.rb;
  Transform& t = rb.transform();
  Vec3 pos = t.position();
  Quat rot = t.rotation();
  Quat toBody = glm::inverse(rot);

  b.solids.clear();
  b.tag = ObjectTag{&b, nullptr, 0, 0, false};
  for (auto& [serial, c] : colliders) {
    if (c->body != &b) continue;
    c->tag.body = &b;
    if (c->trigger) continue;
    b.solids.push_back(c.get());
    // The tag stands for all solids together, so both masks are unions; ChildShapesInteract sorts
    // out the single children.
    b.tag.layers |= 1u << c->layer;
    b.tag.collidesWith |= Layers::CollisionMask(c->layer);
  }

  struct Child {
    Vec3 position;
    Quat rotation;
    float volume;
  };
  std::vector<Child> children;
  Vec3 weighted{0.0f};
  float volume = 0.0f;
  float smallest = 1e9f;
  for (ColliderEntry* c : b.solids) {
    Transform& ct = c->collider->transform();
    // Only position and rotation are undone, not scale, because the box sizes already include the
    // scale and the compound itself is unscaled.
    Vec3 centre = toBody * (ct.TransformPoint(c->collider->localCenter()) - pos);
    Vec3 half = ToGlm(c->shape->getHalfExtentsWithMargin());
    float v = 8.0f * half.x * half.y * half.z;
    children.push_back({centre, toBody * ct.rotation(), v});
    weighted += centre * v;
    volume += v;
    smallest = std::min({smallest, half.x, half.y, half.z});
  }
  // The default centre of mass averages the box centres by volume: volumes 1 and 3 centred at x =
  // 0 and x = 4 give 12 / 4 = 3. Without solids it is the object's origin.
  if (!rb.customCenterOfMass_) rb.centerOfMass_ = volume > 0.0f ? weighted / volume : Vec3(0.0f);
  b.com = rb.centerOfMass_;
  b.kinematic = rb.isKinematic_;

  btCollisionShape* shape = nullptr;
  if (b.solids.empty()) {
    // Bullet needs some shape even here. The tag's masks are both 0 without solids, so
    // TagsInteract lets the sphere touch nothing.
    if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
    shape = b.placeholder.get();
  } else {
    // Bullet's tree over the children is only built for more than 8 of them.
    b.compound =
        std::make_unique<btCompoundShape>(b.solids.size() > 8, static_cast<int>(b.solids.size()));
    for (size_t i = 0; i < b.solids.size(); ++i) {
      // Bullet takes a body's origin as its centre of mass, so children are shifted by it. The
      // child index must equal the index in solids, as ColliderOf relies on that.
      b.compound->addChildShape(ToBt(children[i].position - b.com, children[i].rotation),
                                b.solids[i]->shape.get());
    }
    shape = b.compound.get();
  }

  // Bullet treats zero mass as immovable by forces, which is what a body driven by the game needs.
  float mass = b.kinematic ? 0.0f : rb.mass_;
  btVector3 inertia(0, 0, 0);
  if (!b.kinematic) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_friction = 0.5f;
  info.m_restitution = 0.0f;
  info.m_linearDamping = 0.0f;
  info.m_angularDamping = 0.0f;
  b.body = std::make_unique<btRigidBody>(info);
  // This is the pose of the centre of mass, not of the object: an unrotated object at y = 2 with
  // its centre 0.5 higher puts the body at y = 2.5.
  btTransform pose = ToBt(pos + rot * b.com, rot);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  if (b.kinematic) {
    b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    // The new Bullet body starts at rest, so the component's stored velocities are put back to
    // keep a rebuild from stopping it.
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    if (!b.solids.empty()) {
      // Fast bodies (a car at 300 km/h moves 1.7 m a step) sweep instead of passing through.
      b.body->setCcdMotionThreshold(smallest);
      b.body->setCcdSweptSphereRadius(smallest * 0.5f);
    }
  }
  b.body->setActivationState(DISABLE_DEACTIVATION);
  b.body->setLinearFactor(ToBt(rb.LinearFactor()));
  b.body->setAngularFactor(ToBt(rb.AngularFactor()));
  // As with a collider's own object, the tag must be in place before the body is added.
  b.body->setUserPointer(&b.tag);
  world->addRigidBody(b.body.get());
  rb.inverseInertiaWorld_ = ToGlm(b.body->getInvInertiaTensorWorld());
  b.seenPosition = pos;
  b.seenRotation = rot;
  b.dirty = false;
}

}  // namespace engine::physics_internal
