#pragma once
// The player car's driving model on raycast wheels: gas, brake and steering become drive,
// brake and tyre forces on the car's Rigidbody (on the same object), with the arcade aids of a
// highway game: top speed held by a governor, speed-sensitive steering that never asks the
// tyres for more than they grip, a yaw follower, and roll and pitch damping against flips.
//
// Wheels are the VehicleWheel components below the car (each with a WheelCollider on the same
// object), found at start.
#include <vector>

#include "engine/core/component.h"
#include "engine/vehicle/vehicle_gearbox.h"

namespace engine {

class Rigidbody;
class VehicleWheel;

class VehicleController : public Component {
 public:
  // --- driving values, set by the game every physics step ---
  float gasInput = 0.0f;      // 0..1
  float brakeInput = 0.0f;    // 0..1; brake and gas together: the brake wins
  float steerInput = 0.0f;    // -1 left .. 1 right (toward +x)
  bool controllable = true;   // off: no gas, brake or steering; the car rolls freely
  bool engineRunning = true;  // off: no drive force, engine silent
  bool lowBeamHeadlightsOn = false;
  bool highBeamHeadlightsOn = false;

  // --- tuning ---
  float maxspeed = 240.0f;           // km/h, held by the governor
  float engineTorque = 3000.0f;      // N·m at the driven wheels, shared among them
  float brakeTorque = 3000.0f;       // N·m per braked wheel at full brake
  float steerAngle = 35.0f;          // degrees of full lock, standing still
  float highspeedsteerAngle = 8.0f;  // degrees of full lock at top speed
  // Layers the wheels stand on; 0 means every layer the car's own layer collides with. A road
  // layer here keeps the wheels from climbing barriers or other cars.
  uint32_t groundLayers = 0;
  float minimumSpeed = 20.0f;  // km/h; the game keeps a manual car rolling below it
  float minEngineRPM = 900.0f;
  float maxEngineRPM = 7000.0f;
  int totalGears = 6;
  float airDrag = 0.25f;         // N per (m/s)²
  float downforce = 0.6f;        // N per (m/s)², pressing the tyres down at speed
  float engineBraking = 0.03f;   // share of the drive force that slows a car off the gas
  float steeringHelper = 0.1f;   // share of the drift angle turned into the heading each step
  float yawResponse = 0.35f;     // share of the yaw-rate error corrected each step
  float stability = 0.15f;       // share of roll and pitch spin damped each step
  float antiRoll = 8000.0f;      // N per unit of compression difference across an axle
  bool autoCenterOfMass = true;  // put the centre of mass at the wheel centres' height

  // --- read-outs ---
  float speed() const;         // km/h
  float forwardSpeed() const;  // m/s along the car's heading, negative backwards
  float engineRPM() const { return gearbox_.rpm(); }
  int currentGear() const { return gearbox_.gear(); }
  // Full-lock steering angle now (degrees): from steerAngle at rest to highspeedsteerAngle.
  float currentSteerAngle() const;
  const std::vector<VehicleWheel*>& wheels() const { return wheels_; }
  Rigidbody* body() const { return body_; }

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void FindParts();
  void ApplyAntiRoll();
  void SteerBody(float steerDeg, float wheelbase, int grounded);
  void UpdateWheelPoses();

  Rigidbody* body_ = nullptr;
  std::vector<VehicleWheel*> wheels_;
  VehicleGearbox gearbox_;
};

}  // namespace engine
