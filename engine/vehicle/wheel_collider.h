#pragma once
// One wheel's suspension and tyre: a ray from the mount point (this object's position) down
// the car's up axis finds the ground; a spring and damper hold the car up and the tyre pushes
// along and across its heading within its grip. The vehicle controller drives it every step.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Rigidbody;

class WheelCollider : public Component {
 public:
  // --- settings ---
  float radius = 0.34f;                  // m
  float suspensionDistance = 0.05f;      // m of travel below the mount
  float forceAppPointDistance = 0.125f;  // m above the contact where the tyre pushes the car
  float spring = 0.0f;                   // N/m; 0 sizes it so the car rests at half travel
  float damper = 0.0f;                   // N·s/m; 0 picks a firm, well-damped value for the spring
  float forwardGrip = 1.6f;              // friction coefficient along the tyre
  float sidewaysGrip = 2.2f;             // across it: arcade grip for quick lane changes
  float rollingResistance = 0.01f;

  // What one step asks of the wheel.
  struct Drive {
    float steerAngle = 0.0f;  // degrees, positive turns toward +x
    float driveForce = 0.0f;  // N at the contact, forward
    float brakeForce = 0.0f;  // N at most, against the rolling direction
    float massShare = 0.0f;   // kg of the car this wheel carries
    uint32_t groundMask = 0;
    float dt = 0.02f;
  };
  // Finds the ground and applies the suspension and tyre forces to the car's body.
  void Simulate(Rigidbody& body, const Drive& drive);

  // --- state after the last step ---
  bool isGrounded() const { return grounded_; }
  const RaycastHit& groundHit() const { return hit_; }
  // 0 fully extended .. 1 fully compressed.
  float compression() const { return compression_; }
  // Distance from the mount down to the wheel's centre.
  float springLength() const { return springLength_; }
  float suspensionForce() const { return suspensionForce_; }
  // rad/s, positive rolling forward.
  float angularSpeed() const { return angularSpeed_; }
  float rpm() const { return angularSpeed_ * 60.0f / (2.0f * Mathf::PI); }
  float forwardSlip() const { return forwardSlip_; }    // m/s of the contact along the tyre
  float sidewaysSlip() const { return sidewaysSlip_; }  // m/s across it
  // 0..1, how far the tyre is past its grip (skid marks, tyre sound).
  float skid() const { return skid_; }

 private:
  bool grounded_ = false;
  RaycastHit hit_;
  float compression_ = 0.0f;
  float springLength_ = 0.0f;
  float suspensionForce_ = 0.0f;
  float angularSpeed_ = 0.0f;
  float forwardSlip_ = 0.0f, sidewaysSlip_ = 0.0f;
  float skid_ = 0.0f;
};

}  // namespace engine
