// The fixed step of the physics world: what the game changed goes into Bullet, Bullet steps
// once, and the bodies' poses and velocities come back out.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_internal {

namespace {

// Shortens v to the limit and keeps its direction: length 14 with limit 7 is halved. A zero vector
// comes back unchanged, without a division by zero.
Vec3 LimitLength(const Vec3& v, float limit) {
  float len = glm::length(v);
  return len > limit && len > 0.0f ? v * (limit / len) : v;
}

// Finds the first obstacle that should halt a fast body. me and meTag must be set before the
// sweep, since both filters read them.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to) {}
  const btCollisionObject* me = nullptr;
  const ObjectTag* meTag = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object == me || !object->hasContactResponse()) return false;
    auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
    return tag && TagsInteract(*meTag, *tag);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    // For a compound, Bullet passes the index of the child shape in m_triangleIndex. Without shape
    // info there is no child, hence -1.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* c = ColliderOf(r.m_hitCollisionObject, child);
    // Returning without calling the base class leaves the closest hit fraction as it was, so a
    // rejected surface does not hide one further along.
    if (c && (meTag->collidesWith & (1u << c->layer)) == 0) return 1.0f;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Only a surface met head-on stops the sweep; one the sphere starts in, or slides along, is
    // left to the ordinary contacts.
    btVector3 motion = (m_convexToWorld - m_convexFromWorld).normalized();
    // The motion must go into the surface: falling straight onto a floor gives a dot product of -1
    // and counts, while a path within about 11.5 degrees of the surface (sine 0.2) does not.
    if (r.m_hitFraction <= 1e-4f || n.dot(motion) > -0.2f) return 1.0f;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

}  // namespace

// Sweeps a sphere along the path each fast dynamic body took in this step and pulls the body back
// to the first obstacle. It needs the stepCom that PushState stored, and must run before PullState
// copies the pose to the transform. Velocity is left alone.
void WorldImpl::StopFastBodiesAtObstacles() {
  for (auto& [serial, entry] : bodies) {
    BodyEntry& b = *entry;
    btRigidBody* body = b.body.get();
    if (b.kinematic || !b.compound || body->getCcdSquareMotionThreshold() <= 0.0f) continue;
    btVector3 from = ToBt(b.stepCom);
    btVector3 to = body->getWorldTransform().getOrigin();
    // Both sides are squared: a threshold of 0.25 lets moves of up to 0.5 m go unchecked. As the
    // threshold is positive, from and to differ here, which the callback needs to normalise the
    // motion.
    if ((to - from).length2() <= body->getCcdSquareMotionThreshold()) continue;
    btSphereShape sphere(body->getCcdSweptSphereRadius());
    btTransform start(body->getWorldTransform().getBasis(), from);
    btTransform end(body->getWorldTransform().getBasis(), to);
    SweepCallback cb(from, to);
    cb.me = body;
    cb.meTag = &b.tag;
    world->convexSweepTest(&sphere, start, end, cb);
    if (!cb.hasHit() || cb.m_closestHitFraction >= 1.0f) continue;
    // Stop where the sweep touched; the next step meets the obstacle as an ordinary contact.
    btTransform stopped = body->getWorldTransform();
    // Only the position goes back; the rotation stays that of the end of the step. From x = 0 to x
    // = 10 with fraction 0.3 the body stops at x = 3.
    stopped.setOrigin(from.lerp(to, cb.m_closestHitFraction));
    body->setWorldTransform(stopped);
    body->setInterpolationWorldTransform(stopped);
  }
}

// The order matters. State and joints go in before Bullet steps, fast bodies are corrected before
// PullState reads their poses, and contacts are collected once the transforms are up to date.
void WorldImpl::Step(float dt) {
  Rebuild();
  BuildJoints();
  PushState(dt);
  PushJoints(dt);
  // With zero substeps Bullet advances by exactly dt in one go, without its own accumulator or
  // interpolation.
  world->stepSimulation(dt, 0, dt);
  ++steps;
  StopFastBodiesAtObstacles();
  PullState(dt);
  PullJoints();
  contacts.Collect(*dispatcher, [this](long serial) { return FindCollider(serial); });
}

// Rigidbody's fields are the master copy between steps: velocities, forces and gravity are written
// to Bullet afresh here, and PullState brings the results back.
void WorldImpl::PushState(float dt) {
  btVector3 gravity = world->getGravity();
  for (auto& [serial, entry] : bodies) {
    BodyEntry& b = *entry;
    Rigidbody& rb = *b.rb;
    btRigidBody* body = b.body.get();
    Transform& t = rb.transform();
    // Each half of the pose is chosen by itself, so MovePosition alone keeps the transform's
    // rotation. The flags are then cleared, which makes a request last for one step.
    Vec3 pos = rb.hasMovePosition_ ? rb.movePosition_ : t.position();
    Quat rot = rb.hasMoveRotation_ ? rb.moveRotation_ : t.rotation();
    bool moved = rb.hasMovePosition_ || rb.hasMoveRotation_;
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    if (b.kinematic) {
      // Bullet sweeps a kinematic body from its last pose to this one and gives it the velocity
      // that takes; the transform follows after the step.
      body->setWorldTransform(ToBt(pos + rot * b.com, rot));
      // For a kinematic body PullState reads the transform and not Bullet's pose, so the requested
      // move has to be written to the transform here.
      if (moved) {
        t.SetPosition(pos);
        t.SetRotation(rot);
      }
      continue;
    }
    // The seen pose is what PullState last read back from the transform. A difference therefore
    // means that the transform was changed since.
    if (moved || pos != b.seenPosition || rot != b.seenRotation) {
      // Put somewhere by the game: a jump, not a sweep; drawing starts afresh there.
      btTransform pose = ToBt(pos + rot * b.com, rot);
      // Bullet places a body by its centre of mass, so the object's position is shifted by the
      // rotated com. PullState undoes this shift.
      body->setWorldTransform(pose);
      body->setInterpolationWorldTransform(pose);
      rb.hasPose_ = false;
    }
    // Dividing, rather than subtracting, slows the body without ever reversing it, however large
    // the drag. At 10 m/s with drag 0.5 and dt 0.02 this gives 10 / 1.01, about 9.9 m/s.
    Vec3 v = rb.velocity_ / (1.0f + rb.drag_ * dt);
    Vec3 w =
        LimitLength(rb.angularVelocity_ / (1.0f + rb.angularDrag_ * dt), rb.maxAngularVelocity_);
    v *= rb.LinearFactor();
    w *= rb.AngularFactor();
    body->setLinearVelocity(ToBt(v));
    body->setAngularVelocity(ToBt(w));
    // SetUseGravity only flips a flag and marks nothing dirty; it takes effect because gravity is
    // chosen anew each step.
    body->setGravity(rb.useGravity_ ? gravity : btVector3(0, 0, 0));
    body->applyCentralForce(ToBt(rb.force_));
    body->applyTorque(ToBt(rb.torque_));
    rb.force_ = rb.torque_ = Vec3(0.0f);
    b.stepVelocity = v;
    b.stepAngularVelocity = w;
    // Start of the path that StopFastBodiesAtObstacles sweeps after the step.
    b.stepCom = pos + rot * b.com;
  }
  for (auto& [serial, entry] : colliders) {
    ColliderEntry& c = *entry;
    // Only colliders with a collision object of their own are placed here.
    if (!c.object) continue;
    Transform& t = c.collider->transform();
    Vec3 pos = t.TransformPoint(c.collider->localCenter());
    Quat rot = t.rotation();
    if (pos == c.seenPosition && rot == c.seenRotation) continue;
    c.object->setWorldTransform(ToBt(pos, rot));
    if (!c.body) world->updateSingleAabb(c.object.get());  // a sleeping collider: see WorldImpl
    c.seenPosition = pos;
    c.seenRotation = rot;
  }
}

void WorldImpl::PullState(float /*dt*/) {
  for (auto& [serial, entry] : bodies) {
    BodyEntry& b = *entry;
    Rigidbody& rb = *b.rb;
    btRigidBody* body = b.body.get();
    Transform& t = rb.transform();
    if (b.kinematic) {
      // A kinematic body's velocity is the one Bullet derived from its move, so GetPointVelocity
      // also works on a moving platform.
      rb.velocity_ = ToGlm(body->getLinearVelocity());
      rb.angularVelocity_ = ToGlm(body->getAngularVelocity());
      b.stepVelocity = rb.velocity_;
      b.stepAngularVelocity = rb.angularVelocity_;
      b.stepCom = t.position() + t.rotation() * b.com;
      b.seenPosition = t.position();
      b.seenRotation = t.rotation();
      continue;
    }
    const btTransform& pose = body->getWorldTransform();
    Quat rot = glm::normalize(ToGlm(pose.getRotation()));
    // Reverses the shift made in PushState: a Bullet origin of (0, 5, 0) with com (0, 1, 0) and no
    // rotation puts the object at (0, 4, 0).
    Vec3 pos = ToGlm(pose.getOrigin()) - rot * b.com;
    t.SetPosition(pos);
    t.SetRotation(rot);
    // Read back from the transform rather than taken from pos and rot, because PushState compares
    // exactly and a rounding difference would look like a move by the game.
    b.seenPosition = t.position();
    b.seenRotation = t.rotation();
    rb.velocity_ = ToGlm(body->getLinearVelocity());
    // Contacts can spin a body past the limit during the step, so it is applied again to what the
    // game gets to see.
    rb.angularVelocity_ = LimitLength(ToGlm(body->getAngularVelocity()), rb.maxAngularVelocity_);
    rb.inverseInertiaWorld_ = ToGlm(body->getInvInertiaTensorWorld());
    Pose now{b.seenPosition, b.seenRotation};
    // After a jump, or on the first step, both poses are the same, so InterpolatedPose does not
    // draw the body sliding across the gap.
    rb.previous_ = rb.hasPose_ ? rb.current_ : now;
    rb.current_ = now;
    rb.hasPose_ = true;
  }
}

}  // namespace engine::physics_internal
