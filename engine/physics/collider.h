#pragma once
// A solid or trigger volume on a scene object. A collider on an object with a Rigidbody, or
// below one, moves with that body (several make one compound body); a collider with no body
// above it is static. Triggers report overlaps and never push anything.
#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "engine/physics/bounds.h"

namespace engine {

class Rigidbody;
namespace physics_internal {
struct WorldImpl;
}

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // The body this collider belongs to, once the physics world has placed it; null if static.
  Rigidbody* attachedRigidbody() const { return attached_; }

  // World-space box around the collider.
  virtual Bounds bounds() const = 0;
  // The point of the collider nearest to `point` (the point itself when inside).
  virtual Vec3 ClosestPoint(const Vec3& point) const = 0;
  // The volume as a box in the object's local space, before its scale.
  virtual Vec3 localCenter() const = 0;
  virtual Vec3 localHalfExtents() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Tells the physics world the shape changed, so it rebuilds it before the next step.
  void NotifyShapeChanged();

 private:
  friend struct physics_internal::WorldImpl;
  void Leave();

  bool isTrigger_ = false;
  Rigidbody* attached_ = nullptr;
  void* entry_ = nullptr;  // the physics world's record, while registered
};

}  // namespace engine
