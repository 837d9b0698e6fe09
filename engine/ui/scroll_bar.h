#pragma once
// A handle dragged along a track, value 0..1 (the handle's place), `size` the handle's share of
// the track. Grabbing the handle keeps the grab point under the finger; touching the track
// elsewhere brings the handle's middle there. The on-screen steering wheel is one: the game
// reads value and dragging() and springs the value back itself.
#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider_direction.h"

namespace engine::ui {

class ScrollBar : public Selectable {
 public:
  float size = 0.2f;
  int numberOfSteps = 0;  // 0 or 1: continuous
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<Widget> handle;  // a child of the scroll bar
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  bool dragging() const { return pressed(); }

  void Awake() override { UpdateVisuals(); }

 protected:
  void OnPressed(const PointerEvent& e) override;
  void OnDragged(const PointerEvent& e) override;

 private:
  float PointerTrackPosition(Vec2 screen) const;
  void MoveHandleTo(float trackPosition);
  void UpdateVisuals();
  float value_ = 0.0f;
  float grab_ = 0.0f;  // track distance from the handle's start to the grab point
};

}  // namespace engine::ui
