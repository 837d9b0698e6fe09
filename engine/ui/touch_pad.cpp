#include "engine/ui/touch_pad.h"

namespace engine::ui {

float TouchPad::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return axes_.x;
  if (name == "Vertical") return axes_.y;
  return 0.0f;
}

void TouchPad::Update() {
  float scale = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 0.0f;
  axes_ = moved_ * scale;
  moved_ = Vec2(0.0f);
}

void TouchPad::OnDisable() {
  Selectable::OnDisable();
  axes_ = moved_ = Vec2(0.0f);
  pointer_ = -1;
}

void TouchPad::OnPressed(const PointerEvent& e) {
  pointer_ = e.pointerId;
  last_ = e.position;
}

void TouchPad::OnDragged(const PointerEvent& e) {
  // Only the first finger down drags; when it lifts, the next one carries on from where it is
  // rather than jumping.
  if (e.pointerId != pointer_) {
    pointer_ = e.pointerId;
    last_ = e.position;
    return;
  }
  // Screen y grows downwards; the pad's vertical axis grows upwards.
  moved_ += Vec2(e.position.x - last_.x, last_.y - e.position.y);
  last_ = e.position;
}

void TouchPad::OnReleased() {
  pointer_ = -1;
  moved_ = Vec2(0.0f);
}

}  // namespace engine::ui
