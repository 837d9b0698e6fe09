/*
 * Stores a box as centre and half size and derives its corners on demand; the tests count the
 * faces as part of the box and expect extents that aren't negative.
 */
#pragma once
// An axis-aligned box in world space.
#include <algorithm>

#include "engine/core/mathf.h"

namespace engine {

struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};  // half the size on each axis

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(const Vec3& p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    // Centres 3 apart with half sizes 1 and 2 give 3 <= 3, so touching boxes intersect.
    Vec3 d = glm::abs(center - o.center), e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  Vec3 ClosestPoint(const Vec3& p) const { return glm::clamp(p, min(), max()); }
};

}  // namespace engine
