/*
 * Holds a value within a range and mirrors it as a fill amount and a handle position. Pointer
 * input passes through a 0 to 1 scale into SetValue, which cleans the value, refreshes the visuals
 * and then raises onValueChanged if the result differs.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

float Slider::Clean(float v) const {
  // The range may run backwards (minValue above maxValue), so the bounds are sorted before
  // clamping.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = static_cast<float>(Mathf::RoundToInt(v));  // halves to even, as elsewhere
  return v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Also works for a backward range: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
  SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(n));
}

float Slider::PointerTrackPosition(Vec2 screen) const {
  Widget* w = widget();
  if (!w) return normalizedValue();
  LayoutFrame f = w->frame();
  return TrackPosition(direction, f.rect, f.ToLocal(screen));
}

void Slider::OnPressed(const PointerEvent& e) {
  float t = PointerTrackPosition(e.position);
  grabOffset_ = 0.0f;
  if (Widget* h = handle.get();
      h && h->gameObject().activeInHierarchy() && h->ContainsScreenPoint(e.position)) {
    // A handle at 0.5 gripped at 0.53 stores 0.03, so the value does not jump on press and
    // dragging to 0.73 gives 0.7.
    grabOffset_ = t - normalizedValue();
  }
  SetNormalizedValue(t - grabOffset_);
}

void Slider::OnDragged(const PointerEvent& e) {
  SetNormalizedValue(PointerTrackPosition(e.position) - grabOffset_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (Sprite* s = fill.get()) {
    if (s->fillMethod == FillMethod::None) {
      s->fillMethod = IsHorizontal(direction) ? FillMethod::Horizontal : FillMethod::Vertical;
      bool reversed =
          direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
      s->fillOrigin = reversed ? 1 : 0;
    }
    s->fillAmount = n;
  }
  if (Widget* h = handle.get()) {
    bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float at = reversed ? 1.0f - n : n;
    if (IsHorizontal(direction)) {
      // Both anchors get the same place, since this handle marks a point rather than a share of
      // the track.
      h->anchorMin.x = h->anchorMax.x = at;
    } else {
      h->anchorMin.y = h->anchorMax.y = at;
    }
  }
}

}  // namespace engine::ui
