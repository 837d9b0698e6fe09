#pragma once
// A box-shaped collider: a centre and a size in the object's local space, scaled with it.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const Vec3& center, const Vec3& size) : center_(center), size_(size) {}

  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size);

  Bounds bounds() const override;
  Vec3 ClosestPoint(const Vec3& point) const override;
  Vec3 localCenter() const override { return center_; }
  Vec3 localHalfExtents() const override { return glm::abs(size_) * 0.5f; }

 private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

}  // namespace engine
