#pragma once
// A button that reacts to the finger: it sinks in (depth), lights up (alpha) and grows (a
// scale tween) while held, and comes back when let go; each effect is chosen in the scene.
#include "engine/core/component.h"

namespace engine::ui {
class TweenScale;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_ButtonAnimation : public engine::Component {
 public:
  static constexpr float kPressedDepth = 20.0f;

  // Scene settings.
  engine::ui::Widget* thisButton = nullptr;
  engine::ui::TweenScale* thisTweenScale = nullptr;
  bool movement = false, alphaValue = false, scaleValue = false;

  bool buttonBool = false;
  float positionZ = 0.0f;

  void Update() override;
  void Press();
  void Release();
};

}  // namespace game
