#pragma once
// Turns its object between two sets of Euler angles in degrees (interpolated angle by angle,
// so 0 → 360 is one full turn), applied as local rotation.
#include "engine/ui/tweener.h"

namespace engine::ui {

class TweenRotation : public Tweener {
 public:
  Vec3 from{0.0f};
  Vec3 to{0.0f};
  Vec3 value() const;

 protected:
  void Apply(float eased) override;
};

}  // namespace engine::ui
