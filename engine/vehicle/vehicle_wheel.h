#pragma once
// A wheel of a VehicleController as the car sees it: whether it steers, drives and brakes,
// its camber, and what it looks like this step (for the wheel model and the skid marks). It
// drives the WheelCollider on the same object.
#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {

class Transform;
class WheelCollider;

class VehicleWheel : public Component {
 public:
  bool canSteer = false;
  bool canPower = false;
  bool canBrake = true;
  float camber = 0.0f;  // degrees the top of the wheel leans in toward the car (looks only)
  // The drawn wheel; the controller places it every frame when set.
  Transform* model = nullptr;

  WheelCollider* wheelCollider() const;

  // --- state for drawing and sound ---
  float spinAngle = 0.0f;    // degrees about the axle, 0..360
  float steerAngle = 0.0f;   // degrees, positive toward +x
  float compression = 0.0f;  // 0 hanging .. 1 fully compressed
  float skid = 0.0f;         // 0..1
  bool grounded = false;
  // The wheel centre and rotation relative to the car's object (steer, camber, spin).
  Vec3 localCenter{0.0f};
  Quat localRotation{1, 0, 0, 0};
  // Side of the car, from the mount's local x: -1 left, 1 right.
  float side() const;
};

}  // namespace engine
