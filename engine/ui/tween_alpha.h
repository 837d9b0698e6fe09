#pragma once
// Fades a widget (and so everything under it): writes the widget's alpha, or the colour alpha
// of a graphic when the object has no widget.
#include "engine/ui/tweener.h"

namespace engine::ui {

class TweenAlpha : public Tweener {
 public:
  float from = 1.0f;
  float to = 0.0f;
  float value() const;

 protected:
  void Apply(float eased) override;
};

}  // namespace engine::ui
