#pragma once
// A ribbon left behind by its object while emitting (skid marks). Points older than `time`
// seconds fade out and go; a trail that stops emitting keeps what it drew until that fades.
#include <deque>

#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {

class TrailRenderer : public Component {
 public:
  struct Point {
    Vec3 position;
    float age = 0.0f;
    bool breakBefore = false;  // a gap: emitting stopped between this and the previous point
  };

  bool emitting = false;
  float time = 8.0f;  // seconds a point stays
  float width = 0.25f;
  float minVertexDistance = 0.5f;
  Vec4 color{0.05f, 0.05f, 0.05f, 0.7f};
  int maxPoints = 512;

  void LateUpdate() override;
  void Clear() { points_.clear(); }
  const std::deque<Point>& points() const { return points_; }

 private:
  std::deque<Point> points_;
  bool wasEmitting_ = false;
};

}  // namespace engine
