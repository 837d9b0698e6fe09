/*
 * Blends linearly between the two ends by the eased factor; a Widget on the object takes
 * precedence, and with neither component nothing is written.
 */
#include "engine/ui/tween_alpha.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace engine::ui {

float TweenAlpha::value() const { return from + (to - from) * eased(); }

void TweenAlpha::Apply(float e) {
  float a = from + (to - from) * e;
  if (Widget* w = gameObject().GetComponent<Widget>()) {
    w->alpha = a;
  } else if (Graphic* g = gameObject().GetComponent<Graphic>()) {
    g->color.a = a;
  }
}

}  // namespace engine::ui
