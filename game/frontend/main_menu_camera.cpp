/*
 * Each LateUpdate merges touch pad and right stick into one input, which either turns the pivot
 * or, when absent, lets the idle drift run. The camera's own transform is then derived from the
 * pivot's rotation and the smoothed distance. Place therefore comes last, so that this frame's
 * turn and zoom both show.
 */
#include "game/frontend/main_menu_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/touch_pad.h"

namespace game {
namespace {

using engine::Mathf::Clamp;
using engine::Mathf::Lerp;

// Euler angles read back in 0..360; pitch limits are signed.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

}  // namespace

void MainMenuCamera::Start() {
  // Starting the goal at the scene's distance keeps the first frames from zooming by themselves.
  wantedDistance = distance;
  Place();
}

void MainMenuCamera::LateUpdate() {
  if (!target) return;
  bool touching = touchButton && touchButton->pressed();
  float padX = 0.0f, padY = 0.0f;
  if (touching && cameraPad) {
    padX = cameraPad->GetAxis("Horizontal");
    padY = cameraPad->GetAxis("Vertical");
  }
  // The pad's right stick turns the view as a drag does.
  float stickX = engine::input::Input::GetPadAxis("rightx");
  float stickY = -engine::input::Input::GetPadAxis("righty");
  if (std::abs(stickX) > stickDeadZone || std::abs(stickY) > stickDeadZone) {
    touching = true;
    padX += stickX * stickSpeed;
    padY += stickY * stickSpeed;
  }
  if (touching) {
    screenTouch = true;
    idle_ = 0.0f;
    Orbit(padX, padY);
  } else {
    screenTouch = false;
    Drift();
  }
  Zoom();
  Place();
}

void MainMenuCamera::Orbit(float padX, float padY) {
  inputX = padY * rotationSpeed;
  inputY = padX * rotationSpeed;
  engine::Vec3 angles = target->localEulerAngles();
  // A pitch of 350 becomes -10 and clamps to minX; unconverted, it would jump to maxX.
  float pitch = Signed(angles.x);
  wantedAngleX = Clamp(pitch + inputX, minX, maxX);
  wantedAngleY = angles.y + inputY;
  // At 60 frames per second this is about 0.13. The goal is rebuilt from the pivot's present
  // angles each frame, so turning stops with the input instead of gliding on.
  float t = rotationDamping * engine::Time::deltaTime;
  currentX = Lerp(pitch, wantedAngleX, t);
  currentY = Lerp(angles.y, wantedAngleY, t);
  target->SetLocalEulerAngles({currentX, currentY, 0.0f});
}

void MainMenuCamera::Drift() {
  // Real time: the drift goes on while a menu has paused the game clock.
  idle_ += engine::Time::unscaledDeltaTime;
  // The idle time starts far above the threshold, so the drift begins at once in a fresh scene and
  // waits only after a touch.
  if (idle_ < idleAfterSeconds || idleDrift == 0.0f) return;
  target->Rotate({0.0f, idleDrift * engine::Time::unscaledDeltaTime, 0.0f}, true);
}

void MainMenuCamera::Zoom() {
  float notches = engine::input::Input::mouseScrollDelta().y;
  // Scrolling up moves in, as maps and model viewers do.
  if (notches != 0.0f)
    wantedDistance = Clamp(wantedDistance - notches * zoomStep, minDistance, maxDistance);
  // One notch from 7.0 sets a goal of 6.4, approached in real time so zooming also works while the
  // game clock is paused.
  distance = Lerp(distance, wantedDistance, rotationDamping * engine::Time::unscaledDeltaTime);
}

void MainMenuCamera::Place() {
  if (!target) return;
  engine::Vec3 pivot = target->position();
  // The offset lies behind the pivot along its own forward axis, so turning the pivot swings the
  // camera round it.
  transform().SetPosition(pivot + target->rotation() * engine::Vec3(0.0f, 0.0f, -distance));
  transform().LookAt(pivot);
}

}  // namespace game
