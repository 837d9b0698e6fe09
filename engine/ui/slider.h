#pragma once
// A value between a minimum and a maximum, set by dragging along the widget's rect (a touch
// on the track jumps there; grabbing the handle keeps its offset). Shows itself through a fill
// sprite and a handle widget placed along the track (a child of the slider).
#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider_direction.h"

namespace engine::ui {

class Sprite;

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<Sprite> fill;
  Ref<Widget> handle;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  bool dragging() const { return pressed(); }

  void Awake() override { UpdateVisuals(); }

 protected:
  void OnPressed(const PointerEvent& e) override;
  void OnDragged(const PointerEvent& e) override;

 private:
  float Clean(float v) const;
  float PointerTrackPosition(Vec2 screen) const;
  void UpdateVisuals();
  float value_ = 0.0f;
  float grabOffset_ = 0.0f;
};

}  // namespace engine::ui
