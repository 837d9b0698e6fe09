#pragma once
// Moves its object's local position (for a widget: its place relative to its anchors).
#include "engine/ui/tweener.h"

namespace engine::ui {

class TweenPosition : public Tweener {
 public:
  Vec3 from{0.0f};
  Vec3 to{0.0f};
  Vec3 value() const;

 protected:
  void Apply(float eased) override;
};

}  // namespace engine::ui
