#include "game/vehicle/driving_controls_fade.h"

#include "engine/ui/tween_alpha.h"

namespace game {

using engine::input::Input;
using engine::input::InputDevice;

bool DrivingControlsFade::Wanted() const {
  if (keepShown && keepShown()) return true;
  InputDevice device = Input::lastDevice();
  return device != InputDevice::Keyboard && device != InputDevice::Gamepad;
}

void DrivingControlsFade::Start() {
  // A run started from the keyboard opens without the controls in the way.
  shown_ = Wanted();
  if (fade) fade->Sample(shown_ ? 1.0f : 0.0f);
}

void DrivingControlsFade::Update() {
  bool wanted = Wanted();
  if (wanted == shown_) return;
  shown_ = wanted;
  if (!fade) return;
  if (wanted) {
    fade->PlayForward();
  } else {
    fade->PlayReverse();
  }
}

}  // namespace game
