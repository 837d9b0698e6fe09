/*
 * Holds the state the game sets on a body between physics steps and turns forces, impulses and
 * moves into that state. Continuous forces and torques add up until the next step takes them,
 * while impulses and velocity changes alter the stored velocity at once. Changes to mass,
 * constraints, centre of mass or kinematic mode also mark the body dirty in the physics world. The
 * component is registered while enabled, and entry_ tells whether the world has a record of it.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}
void Rigidbody::OnDisable() { Leave(); }
void Rigidbody::OnDestroy() { Leave(); }

// Reached from OnDisable, OnDestroy and the destructor, often more than once for one body.
// Clearing entry_ turns the later calls into no-ops, also when there is no current world to
// unregister from.
void Rigidbody::Leave() {
  if (!entry_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
  entry_ = nullptr;
}

// An unregistered body has no record to mark; its fields simply keep the new values.
void Rigidbody::Changed() {
  if (!entry_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->MarkDirty(*this);
}

void Rigidbody::SetMass(float kg) {
  // Impulses divide by the mass, so zero and negative values are raised to 0.0001 kg.
  kg = std::max(kg, 1e-4f);
  if (kg == mass_) return;
  mass_ = kg;
  Changed();
}

// A mask for multiplying world vectors: with X and Z frozen it is (0, 1, 0), which leaves vertical
// motion only.
Vec3 Rigidbody::LinearFactor() const {
  return {constraints_ & FreezePositionX ? 0.0f : 1.0f,
          constraints_ & FreezePositionY ? 0.0f : 1.0f,
          constraints_ & FreezePositionZ ? 0.0f : 1.0f};
}

Vec3 Rigidbody::AngularFactor() const {
  return {constraints_ & FreezeRotationX ? 0.0f : 1.0f,
          constraints_ & FreezeRotationY ? 0.0f : 1.0f,
          constraints_ & FreezeRotationZ ? 0.0f : 1.0f};
}

// Ignored for a kinematic body, whose velocity follows from its movement and is filled in after
// the step.
void Rigidbody::SetVelocity(const Vec3& v) {
  if (isKinematic_) return;
  velocity_ = v * LinearFactor();
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (isKinematic_) return;
  Vec3 limited = w * AngularFactor();
  float len = glm::length(limited);
  if (len > maxAngularVelocity_ && len > 0.0f) limited *= maxAngularVelocity_ / len;
  angularVelocity_ = limited;
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // Pending forces go as well, so that a push gathered before the switch does not act after it.
  velocity_ = angularVelocity_ = force_ = torque_ = Vec3(0.0f);
  Changed();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
  if (constraints == constraints_) return;
  constraints_ = constraints;
  // Motion the body already has along a newly frozen axis is removed at once, not at the next
  // step.
  velocity_ *= LinearFactor();
  angularVelocity_ *= AngularFactor();
  Changed();
}

// The stored tensor is already in world space, so a world impulse can be multiplied directly.
Vec3 Rigidbody::ApplyInverseInertia(const Vec3& angularImpulse) const {
  return (inverseInertiaWorld_ * angularImpulse) * AngularFactor();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      // Stored as a force, which the mass divides out again in the step: 3 m/s² on 2 kg is kept as
      // 6 N.
      force_ += force * mass_;
      break;
    case ForceMode::Impulse:
      // An impulse of 10 N·s on 2 kg adds 5 m/s, visible in velocity() straight away.
      velocity_ += force / mass_ * LinearFactor();
      break;
    case ForceMode::VelocityChange:
      velocity_ += force * LinearFactor();
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
  AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (isKinematic_) return;
  // The lever arm starts at the centre of mass, so a force whose line passes through that point
  // adds no spin.
  Vec3 arm = worldPoint - worldCenterOfMass();
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      // An arm of (1, 0, 0) and a force of (0, 10, 0) give a torque of (0, 0, 10).
      torque_ += glm::cross(arm, force);
      break;
    case ForceMode::Acceleration:
      force_ += force * mass_;
      torque_ += glm::cross(arm, force * mass_);
      break;
    case ForceMode::Impulse:
      velocity_ += force / mass_ * LinearFactor();
      angularVelocity_ += ApplyInverseInertia(glm::cross(arm, force));
      break;
    case ForceMode::VelocityChange:
      velocity_ += force * LinearFactor();
      // The inverse inertia expects an impulse, so the velocity change is first multiplied by the
      // mass.
      angularVelocity_ += ApplyInverseInertia(glm::cross(arm, force * mass_));
      break;
  }
}

// Spin added here may exceed the maximum for the moment; the world limits it when the next step
// begins.
void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    // Spin gained whatever the inertia: an angular acceleration over one step.
    case ForceMode::Acceleration:
      angularVelocity_ += torque * Time::fixedDeltaTime * AngularFactor();
      break;
    case ForceMode::Impulse:
      angularVelocity_ += ApplyInverseInertia(torque);
      break;
    case ForceMode::VelocityChange:
      angularVelocity_ += torque * AngularFactor();
      break;
  }
}

// Only recorded here. Of several calls before a step, the last one counts.
void Rigidbody::MovePosition(const Vec3& position) {
  hasMovePosition_ = true;
  movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  hasMoveRotation_ = true;
  moveRotation_ = glm::normalize(rotation);
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  Changed();
}

void Rigidbody::ResetCenterOfMass() {
  customCenterOfMass_ = false;
  Changed();
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

Vec3 Rigidbody::worldCenterOfMass() const {
  const Transform& t = transform();
  // The local centre is rotated and shifted but not scaled, which matches how the world places the
  // body.
  return t.position() + t.rotation() * centerOfMass_;
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  // Turning adds speed with distance from the centre of mass: a spin of (0, 0, 2) rad/s at 3 m
  // along x adds (0, 6, 0) m/s.
  return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Pose Rigidbody::InterpolatedPose(float alpha) const {
  // Without two usable step poses, or for a kinematic body, the transform itself is the pose to
  // draw.
  if (!hasPose_ || isKinematic_) return {transform().position(), transform().rotation()};
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  return {glm::mix(previous_.position, current_.position, alpha),
          glm::slerp(previous_.rotation, current_.rotation, alpha)};
}

}  // namespace engine
