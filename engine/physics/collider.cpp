/*
 * Ties a collider's place in the physics world to its enabled state. A null entry_ means not
 * registered, which lets disable, destroy and the destructor all call Leave, with only the first
 * doing the work.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

Collider::~Collider() { Leave(); }

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  NotifyShapeChanged();
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}

void Collider::OnDisable() { Leave(); }
void Collider::OnDestroy() { Leave(); }

void Collider::Leave() {
  if (!entry_) return;
  // The world may already be gone; the pointers are cleared regardless.
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Unregister(*this);
  entry_ = nullptr;
  attached_ = nullptr;
}

void Collider::NotifyShapeChanged() {
  if (!entry_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->MarkDirty(*this);
}

}  // namespace engine
