#pragma once
// Scales its object (a pop-up growing in, a button pulsing).
#include "engine/ui/tweener.h"

namespace engine::ui {

class TweenScale : public Tweener {
 public:
  Vec3 from{1.0f};
  Vec3 to{1.0f};
  Vec3 value() const;

 protected:
  void Apply(float eased) override;
};

}  // namespace engine::ui
