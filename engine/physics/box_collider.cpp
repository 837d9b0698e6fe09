/*
 * Works out the world-space box and nearest point from the transform at each call, caching
 * neither; the setters notify the world only on a real change.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/transform.h"

namespace engine {

void BoxCollider::SetCenter(const Vec3& center) {
  if (center == center_) return;
  center_ = center;
  NotifyShapeChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
  if (size == size_) return;
  size_ = size;
  NotifyShapeChanged();
}

Bounds BoxCollider::bounds() const {
  Transform& t = transform();
  Vec3 half = localHalfExtents() * glm::abs(t.lossyScale());
  glm::mat3 r = glm::mat3_cast(t.rotation());
  Vec3 extents{0.0f};
  // Sums the reach of the box's three turned axes: half sizes of 1 turned 45 degrees about z reach
  // about 1.414 along x and y.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(r[axis]) * half[axis];
  return {t.TransformPoint(center_), extents};
}

Vec3 BoxCollider::ClosestPoint(const Vec3& point) const {
  Transform& t = transform();
  // The absolute scale keeps half non-negative under mirroring, so the clamp below has ordered
  // limits.
  Vec3 half = localHalfExtents() * glm::abs(t.lossyScale());
  Vec3 c = t.TransformPoint(center_);
  Quat q = t.rotation();
  Vec3 local = glm::inverse(q) * (point - c);
  return c + q * glm::clamp(local, -half, half);
}

}  // namespace engine
