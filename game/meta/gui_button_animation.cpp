/*
 * Press and Release only set the held flag and start the scale tween; Update reads that flag every
 * frame to ease the depth and set the alpha, so a button let go halfway rises from the depth it
 * had reached.
 */
#include "game/meta/gui_button_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/tween_scale.h"
#include "engine/ui/widget.h"

namespace game {

void GUI_ButtonAnimation::Update() {
  float dt = engine::Time::deltaTime;
  if (buttonBool) {
    // The step is a share of the distance left: from 0 with dt 0.02 it is a tenth of 20, so 2.
    if (movement) positionZ = engine::Mathf::Lerp(positionZ, kPressedDepth, dt * 5.0f);
    if (alphaValue && thisButton) thisButton->alpha = 1.0f;
  } else {
    if (alphaValue && thisButton) thisButton->alpha = 0.5f;
    if (movement) positionZ = engine::Mathf::Lerp(positionZ, 0.0f, dt * 3.0f);
  }
  if (thisButton) {
    engine::Vec3 p = thisButton->transform().localPosition();
    thisButton->transform().SetLocalPosition({p.x, p.y, positionZ});
  }
}

void GUI_ButtonAnimation::Press() {
  buttonBool = true;
  if (scaleValue && thisTweenScale) thisTweenScale->PlayForward();
}

void GUI_ButtonAnimation::Release() {
  buttonBool = false;
  if (scaleValue && thisTweenScale) thisTweenScale->PlayReverse();
}

}  // namespace game
