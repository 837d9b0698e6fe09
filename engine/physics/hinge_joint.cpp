/*
 * Registers the joint with the physics world on enable and withdraws it on disable, destroy or
 * destruction; a null entry_ makes repeated withdrawals harmless.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_world.h"

namespace engine {

HingeJoint::~HingeJoint() { Leave(); }

void HingeJoint::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}
void HingeJoint::OnDisable() { Leave(); }
void HingeJoint::OnDestroy() { Leave(); }

void HingeJoint::Leave() {
  if (!entry_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
  entry_ = nullptr;
}

}  // namespace engine
