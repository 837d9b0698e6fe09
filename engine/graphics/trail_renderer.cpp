/*
 * Ages the trail's points each frame, drops expired ones from the front, where the oldest are, and
 * adds a new one when the object has moved far enough.
 */
#include "engine/graphics/trail_renderer.h"

#include "engine/core/time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  float dt = Time::deltaTime;
  for (Point& p : points_) p.age += dt;
  while (!points_.empty() && points_.front().age >= time) points_.pop_front();
  if (emitting) {
    Vec3 here = transform().position();
    // The first emitting frame adds a point whatever the distance.
    bool gap = !wasEmitting_;
    if (gap || points_.empty() ||
        glm::length(here - points_.back().position) >= minVertexDistance) {
      points_.push_back({here, 0.0f, gap});
      while (static_cast<int>(points_.size()) > maxPoints) points_.pop_front();
    }
  }
  wasEmitting_ = emitting;
}

}  // namespace engine
