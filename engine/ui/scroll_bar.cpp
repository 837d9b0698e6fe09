/*
 * Keeps a value from 0 to 1 in step with a handle's anchors. A press records where the handle was
 * gripped, and drags turn the pointer's track position into a value using that grip.
 */
#include "engine/ui/scroll_bar.h"

#include <cmath>

#include "engine/ui/widget.h"

namespace engine::ui {

void ScrollBar::SetValueWithoutNotify(float v) {
  v = Mathf::Clamp01(v);
  if (numberOfSteps > 1) {
    float steps = static_cast<float>(numberOfSteps - 1);
    // With 5 steps the spacing is 0.25, so 0.3 becomes 1.2, rounds to 1 and lands on 0.25.
    v = std::round(v * steps) / steps;
  }
  value_ = v;
  UpdateVisuals();
}

void ScrollBar::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float ScrollBar::PointerTrackPosition(Vec2 screen) const {
  Widget* w = widget();
  if (!w) return value_;
  LayoutFrame f = w->frame();
  return TrackPosition(direction, f.rect, f.ToLocal(screen));
}

void ScrollBar::MoveHandleTo(float t) {
  float s = Mathf::Clamp01(size);
  // A handle as long as the track has nowhere to go: the value stays.
  if (1.0f - s <= 1e-6f) return;
  SetValue((t - grab_) / (1.0f - s));
}

void ScrollBar::OnPressed(const PointerEvent& e) {
  float t = PointerTrackPosition(e.position);
  float s = Mathf::Clamp01(size);
  float start = value_ * (1.0f - s);
  // With size 0.2 and value 0.5 the handle covers 0.4 to 0.6: a press at 0.45 gives grab 0.05 and
  // leaves the value alone, one at 0.8 grips the middle and gives 0.7 / 0.8 = 0.875.
  grab_ = (t >= start && t <= start + s) ? t - start : s * 0.5f;
  MoveHandleTo(t);
}

void ScrollBar::OnDragged(const PointerEvent& e) { MoveHandleTo(PointerTrackPosition(e.position)); }

void ScrollBar::UpdateVisuals() {
  Widget* h = handle.get();
  if (!h) return;
  float s = Mathf::Clamp01(size);
  float lo = value_ * (1.0f - s), hi = lo + s;
  bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (reversed) {
    float mirroredLo = 1.0f - hi;
    hi = 1.0f - lo;
    lo = mirroredLo;
  }
  if (IsHorizontal(direction)) {
    h->anchorMin.x = lo, h->anchorMax.x = hi;
  } else {
    h->anchorMin.y = lo, h->anchorMax.y = hi;
  }
}

}  // namespace engine::ui
