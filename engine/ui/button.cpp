/*
 * Eases the widget's scale towards a pressed, highlighted or resting goal each frame while its
 * tint switches at once; disabling the button resets both.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void Button::Update() {
  Widget* w = widget();
  if (!w) return;
  bool raised = highlighted && interactable && !pressed();
  float goal = pressed() ? pressedScale : raised ? highlightedScale : 1.0f;
  // With the defaults, 0.06 of scale over 0.06 s gives 1.0 per second; the floor avoids dividing
  // by zero.
  float speed = std::abs(1.0f - pressedScale) / std::max(pressInSeconds, 1e-3f);
  w->feedbackScale = Mathf::MoveTowards(w->feedbackScale, goal, speed * Time::unscaledDeltaTime);
  w->feedbackTint = !interactable ? disabledTint
                    : pressed()   ? pressedTint
                    : raised      ? highlightedTint
                                  : Vec3(1.0f);
}

void Button::OnDisable() {
  Selectable::OnDisable();
  if (Widget* w = widget()) {
    w->feedbackScale = 1.0f;
    w->feedbackTint = Vec3(1.0f);
  }
}

}  // namespace engine::ui
