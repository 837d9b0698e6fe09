#pragma once
// A push button: press and release as a finger goes down and up, click when it is lifted over
// the same button. While held it presses in (a little smaller, a little darker), in real time
// so that it answers during a pause too.
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable {
 public:
  Signal<> onClick;
  float pressedScale = 0.94f;
  Vec3 pressedTint{0.82f};
  Vec3 disabledTint{0.55f};
  float pressInSeconds = 0.06f;
  float highlightedScale = 1.05f;
  Vec3 highlightedTint{1.15f};

  // Lays the press-in onto the widget; runs every frame.
  void Update() override;
  // Hidden while held: it comes back looking released.
  void OnDisable() override;

 protected:
  void OnClicked() override { onClick.Invoke(); }
};

}  // namespace engine::ui
