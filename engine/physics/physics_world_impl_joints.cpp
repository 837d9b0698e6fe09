// Hinges of the physics world: Bullet's hinge constraint between a body and the world, with
// its angular motor set from the component before every step.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_internal {

void WorldImpl::Add(HingeJoint& j) {
  if (j.entry_) return;
  auto e = std::make_unique<JointEntry>();
  e->joint = &j;
  e->serial = nextSerial++;
  j.entry_ = e.get();
  joints[e->serial] = std::move(e);
}

void WorldImpl::Remove(HingeJoint& j) {
  auto* e = static_cast<JointEntry*>(j.entry_);
  if (!e) return;
  if (e->constraint) world->removeConstraint(e->constraint.get());
  j.entry_ = nullptr;
  j.jointSpeed_ = 0.0f;
  joints.erase(e->serial);
}

void WorldImpl::DropJoints(BodyEntry& b) {
  for (auto& [serial, j] : joints) {
    if (j->body != &b) continue;
    if (j->constraint) world->removeConstraint(j->constraint.get());
    j->constraint.reset();
    j->body = nullptr;
  }
}

void WorldImpl::BuildJoints() {
  for (auto& [serial, entry] : joints) {
    JointEntry& j = *entry;
    if (j.constraint) continue;
    HingeJoint& hinge = *j.joint;
    BodyEntry* b = nullptr;
    for (Rigidbody* rb : hinge.gameObject().GetComponents<Rigidbody>()) {
      if (rb->entry_) b = static_cast<BodyEntry*>(rb->entry_);
    }
    // A kinematic body is moved by the game, not by a hinge.
    if (!b || !b->body || b->kinematic) continue;
    Transform& t = b->rb->transform();
    Quat toBody = glm::inverse(t.rotation());
    Vec3 pivot = toBody * (t.TransformPoint(hinge.anchor) - t.position()) - b->com;
    Vec3 axis = hinge.axis;
    if (glm::length(axis) < 1e-6f) axis = Vec3(0.0f, 0.0f, 1.0f);
    j.localAxis = glm::normalize(axis);
    j.constraint =
        std::make_unique<btHingeConstraint>(*b->body, ToBt(pivot), ToBt(j.localAxis), false);
    world->addConstraint(j.constraint.get());
    j.body = b;
  }
}

void WorldImpl::PushJoints(float dt) {
  for (auto& [serial, entry] : joints) {
    JointEntry& j = *entry;
    if (!j.constraint) continue;
    const HingeJoint::Motor& m = j.joint->motor_;
    // Bullet limits the motor by impulse per step; the component speaks of torque.
    j.constraint->enableAngularMotor(j.joint->useMotor_, m.motorSpeed * Mathf::Deg2Rad,
                                     std::max(m.maxMotorTorque, 0.0f) * dt);
  }
}

void WorldImpl::PullJoints() {
  for (auto& [serial, entry] : joints) {
    JointEntry& j = *entry;
    if (!j.constraint || !j.body) {
      j.joint->jointSpeed_ = 0.0f;
      continue;
    }
    Rigidbody& rb = *j.body->rb;
    Vec3 worldAxis = rb.transform().rotation() * j.localAxis;
    j.joint->jointSpeed_ = glm::dot(rb.angularVelocity(), worldAxis) * Mathf::Rad2Deg;
  }
}

}  // namespace engine::physics_internal
