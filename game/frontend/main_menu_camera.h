#pragma once
// The garage's orbit camera. Dragging on the touch pad "CameraPad" (a finger, or the mouse on
// desktop) turns the pivot the camera circles, the pitch kept between minX and maxX, and the
// camera always looks at the pivot. On desktop the mouse wheel moves the camera in and out and
// the pad's right stick turns it as a drag would. Left alone, the camera drifts slowly round
// the car, so the showroom never stands still.
#include "engine/core/component.h"

namespace engine::ui {
class Selectable;
class TouchPad;
}  // namespace engine::ui

namespace game {

class MainMenuCamera : public engine::Component {
 public:
  // Scene settings.
  engine::Transform* target = nullptr;            // the pivot the camera circles
  float rotationSpeed = 3.0f;                     // degrees per unit of pad input
  float rotationDamping = 8.0f;                   // approach rate per second
  float minX = 2.0f, maxX = 40.0f;                // pitch limits, degrees
  engine::ui::TouchPad* cameraPad = nullptr;      // "CameraPad"
  engine::ui::Selectable* touchButton = nullptr;  // "TouchButton": held while touching
  float distance = 7.0f;                          // from the pivot
  float minDistance = 4.5f, maxDistance = 11.0f;
  float zoomStep = 0.6f;    // metres per notch of the mouse wheel
  float stickSpeed = 2.5f;  // pad input per frame at full deflection of the right stick
  float stickDeadZone = 0.2f;
  float idleDrift = 4.0f;         // degrees per second round the car while nobody turns it
  float idleAfterSeconds = 3.0f;  // how long after the last touch the drift starts

  // State.
  float inputX = 0.0f, inputY = 0.0f;
  float wantedAngleX = 0.0f, wantedAngleY = 0.0f;
  float currentX = 0.0f, currentY = 0.0f;
  bool screenTouch = false;
  float wantedDistance = 7.0f;

  void Start() override;
  void LateUpdate() override;

 private:
  void Orbit(float padX, float padY);
  void Zoom();
  void Place();
  void Drift();
  float idle_ = 1e6f;
};

}  // namespace game
