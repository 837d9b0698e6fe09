#pragma once
// A two-axis touch pad: an area of the screen that follows a finger (or the mouse) dragged
// across it. Its axes "Horizontal" and "Vertical" are how far the finger moved this frame, in
// units of `pixelsPerUnit` screen pixels (x right, y up), so a drag turns what it drives and
// a finger held still does not. The pad is held (`pressed`) while a finger is down on it.
#include <string_view>

#include "engine/ui/selectable.h"

namespace engine::ui {

class TouchPad : public Selectable {
 public:
  float pixelsPerUnit = 8.0f;

  // "Horizontal" or "Vertical"; any other name reads 0.
  float GetAxis(std::string_view name) const;

  void Update() override;
  void OnDisable() override;

 protected:
  void OnPressed(const PointerEvent& e) override;
  void OnDragged(const PointerEvent& e) override;
  void OnReleased() override;

 private:
  Vec2 last_{0.0f};
  Vec2 moved_{0.0f};  // since the last frame, y up
  Vec2 axes_{0.0f};
  int pointer_ = -1;
};

}  // namespace engine::ui
