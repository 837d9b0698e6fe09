/*
 * Turns the driver's inputs into forces on the car's body and poses for its wheels. Start collects
 * the body and wheels; each physics step then updates the gearbox, limits steering and drive,
 * simulates every wheel, and adds anti-roll, drag, downforce and the steering aids. The wheel pass
 * comes before anti-roll because that compares fresh compressions, and it leaves steer and spin
 * angles on the wheels for LateUpdate to pose the models.
 */
#include "engine/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_wheel.h"
#include "engine/vehicle/wheel_collider.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

// Angle in degrees that turns `from` onto `to` about `axis`, positive toward +x from +z.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // atan2 needs no unit vectors and keeps the sign over the whole half turn either way.
  return std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to)) * Mathf::Rad2Deg;
}

// Undoes position and rotation but not scale, so distances stay in world units.
Vec3 LocalOf(const Transform& car, const Vec3& world) {
  return glm::inverse(car.rotation()) * (world - car.position());
}

}  // namespace

float VehicleController::speed() const {
  return body_ ? glm::length(body_->velocity()) * 3.6f : 0.0f;
}

float VehicleController::forwardSpeed() const {
  return body_ ? glm::dot(body_->velocity(), transform().forward()) : 0.0f;
}

float VehicleController::currentSteerAngle() const {
  // Converted to m/s; the floor of 1 keeps the division valid when maxspeed is zero. With the
  // default angles, half of top speed gives 21.5 degrees.
  float top = std::max(maxspeed / 3.6f, 1.0f);
  return Mathf::Lerp(steerAngle, highspeedsteerAngle, std::abs(forwardSpeed()) / top);
}

void VehicleController::Start() { FindParts(); }

// Runs at start and again from FixedUpdate while there is no body; clearing the list first keeps
// wheels from being added twice.
void VehicleController::FindParts() {
  body_ = GetComponent<Rigidbody>();
  if (!body_) {
    Log::Warn("VehicleController on ", gameObject().name(), " has no Rigidbody");
    return;
  }
  wheels_.clear();
  for (VehicleWheel* w : gameObject().GetComponentsInChildren<VehicleWheel>(true)) {
    // Only wheels with a collider are kept, which is why the loops elsewhere use wheelCollider()
    // without a null check.
    if (w->wheelCollider()) wheels_.push_back(w);
  }
  if (wheels_.empty() || !autoCenterOfMass) return;
  // At the wheel centres' height the tyres' side forces barely roll the car.
  Vec3 sum{0.0f};
  for (VehicleWheel* w : wheels_) {
    WheelCollider* wc = w->wheelCollider();
    Vec3 local = LocalOf(transform(), wc->transform().position());
    // Half the travel below the mount is where a wheel rests when its collider sizes the spring
    // itself.
    local.y -= 0.5f * wc->suspensionDistance;
    sum += local;
  }
  body_->SetCenterOfMass(sum / static_cast<float>(wheels_.size()));
}

void VehicleController::FixedUpdate() {
  if (!body_) FindParts();
  if (!body_ || wheels_.empty()) return;
  float dt = Time::deltaTime;
  float top = std::max(maxspeed / 3.6f, 1.0f);
  float vLong = forwardSpeed();
  float gas = controllable && engineRunning ? Mathf::Clamp01(gasInput) : 0.0f;
  // Copied every step so that tuning changes made while driving reach the gearbox.
  gearbox_.totalGears = totalGears;
  gearbox_.minEngineRPM = minEngineRPM;
  gearbox_.maxEngineRPM = maxEngineRPM;
  gearbox_.Update(std::abs(vLong) / top, gas, engineRunning, dt);
  // Comes after the gearbox update, so engine speed and gear keep following while the body is
  // frozen.
  if (body_->isKinematic()) return;  // frozen in place (the run is over)

  float brake = controllable ? Mathf::Clamp01(brakeInput) : 0.0f;
  float steer = controllable ? Mathf::Clamp(steerInput, -1.0f, 1.0f) : 0.0f;

  // Axles and grip, from the wheels as they are placed.
  float frontZ = 0.0f, rearZ = 0.0f, grip = 0.0f, radius = 0.0f;
  int fronts = 0, rears = 0, powered = 0;
  for (VehicleWheel* w : wheels_) {
    WheelCollider* wc = w->wheelCollider();
    // Axles are told apart by canSteer, not by position: steering wheels count as front.
    float z = LocalOf(transform(), wc->transform().position()).z;
    (w->canSteer ? frontZ : rearZ) += z;
    ++(w->canSteer ? fronts : rears);
    grip += wc->sidewaysGrip;
    if (w->canPower) {
      ++powered;
      radius += wc->radius;
    }
  }
  // Distance between the mean front and rear z: 1.3 and -1.3 give 2.6 m. If all wheels steer, or
  // none, there is no second axle to measure and 2.5 stands in.
  float wheelbase = fronts && rears ? std::abs(frontZ / fronts - rearZ / rears) : 2.5f;
  wheelbase = std::max(wheelbase, 1.0f);
  grip /= static_cast<float>(wheels_.size());
  // The fallback keeps the torque division below valid when no wheel is powered.
  radius = powered ? radius / powered : 0.34f;

  // Steering: the driver's lock, narrowed so the turn it asks for stays within the grip.
  float moving = std::max(std::abs(vLong), 0.1f);
  // Sideways acceleration over speed gives the yaw rate the tyres can hold, with a tenth to spare.
  // Grip 2.2 at 30 m/s gives about 0.79 rad/s, and with a 2.5 m wheelbase a limit near 3.8
  // degrees. Near standstill the limit approaches 90 degrees and the driver's lock decides.
  float gripYawRate = grip * kGravity * 1.1f / std::max(std::abs(vLong), 1.0f);
  float gripAngle = std::atan(gripYawRate * wheelbase / moving) * Mathf::Rad2Deg;
  float steerDeg = std::clamp(steer * currentSteerAngle(), -gripAngle, gripAngle);

  // Drive: full force up to the last few per cent of top speed, then none.
  float governor = Mathf::Clamp01((top - vLong) / (0.02f * top + 0.5f));
  // The governor fades the force in a straight line: at 240 km/h (66.7 m/s) over the last 1.8 m/s
  // or so. The brake scales it too, so half brake halves the drive.
  float drive = engineTorque / radius * gas * governor * (1.0f - brake);
  // Only above 1 m/s forward, so engine braking cannot push a standing car backwards. The defaults
  // give about 265 N in total on wheels of 0.34 m.
  if (gas == 0.0f && controllable && engineRunning && vLong > 1.0f)
    drive = -engineTorque / radius * engineBraking;

  WheelCollider::Drive d;
  d.massShare = body_->mass() / static_cast<float>(wheels_.size());
  d.groundMask = groundLayers ? groundLayers : Layers::CollisionMask(gameObject().layer());
  d.dt = dt;
  int grounded = 0;
  for (VehicleWheel* w : wheels_) {
    WheelCollider* wc = w->wheelCollider();
    d.steerAngle = w->canSteer ? steerDeg : 0.0f;
    d.driveForce = w->canPower && powered ? drive / powered : 0.0f;
    // Unlike the drive force, this is not divided among the wheels: each braked wheel gets the
    // full torque.
    d.brakeForce = w->canBrake ? brakeTorque / std::max(wc->radius, 0.05f) * brake : 0.0f;
    wc->Simulate(*body_, d);
    grounded += wc->isGrounded();
    w->steerAngle = d.steerAngle;
    w->compression = wc->compression();
    w->skid = wc->skid();
    w->grounded = wc->isGrounded();
    // Radians per second become degrees for this step; wrapping at 360 keeps the sum small and
    // precise.
    w->spinAngle = Mathf::Repeat(w->spinAngle + wc->angularSpeed() * dt * Mathf::Rad2Deg, 360.0f);
  }
  ApplyAntiRoll();

  Vec3 v = body_->velocity();
  body_->AddForce(-v * glm::length(v) * airDrag);
  // Grows with the square of speed, 960 N at 40 m/s by default, and needs at least one wheel on
  // the ground.
  if (grounded) body_->AddForce(-transform().up() * downforce * vLong * vLong);
  SteerBody(steerDeg, wheelbase, grounded);
}

void VehicleController::ApplyAntiRoll() {
  Vec3 up = transform().up();
  for (size_t i = 0; i < wheels_.size(); ++i) {
    for (size_t j = i + 1; j < wheels_.size(); ++j) {
      WheelCollider* a = wheels_[i]->wheelCollider();
      WheelCollider* b = wheels_[j]->wheelCollider();
      Vec3 la = LocalOf(transform(), a->transform().position());
      Vec3 lb = LocalOf(transform(), b->transform().position());
      // Pairs wheels on opposite sides whose mounts lie within 0.5 of each other lengthwise; j
      // starts past i, so a pair is handled once.
      if ((la.x < 0.0f) == (lb.x < 0.0f) || std::abs(la.z - lb.z) > 0.5f) continue;
      // The more compressed side is pushed up and the other down: 0.6 against 0.4 gives 1600 N at
      // the default. A wheel in the air takes no force, though its partner still does.
      float push = (a->compression() - b->compression()) * antiRoll;
      if (a->isGrounded()) body_->AddForceAtPosition(up * push, a->transform().position());
      if (b->isGrounded()) body_->AddForceAtPosition(-up * push, b->transform().position());
    }
  }
}

void VehicleController::SteerBody(float steerDeg, float wheelbase, int grounded) {
  if (grounded == 0) return;
  Transform& t = transform();
  Vec3 up = t.up(), fwd = t.forward(), right = t.right();
  Vec3 v = body_->velocity();
  float vLong = glm::dot(v, fwd);

  // Follow the yaw rate the steered wheels ask for; damp roll and pitch so bumps cannot flip.
  Vec3 w = body_->angularVelocity();
  float yaw = glm::dot(w, up);
  // The same wheelbase relation as the grip limit, the other way round: 20 m/s at 5 degrees over
  // 2.5 m asks for 0.7 rad/s. Reversing flips the sign, as in a real car.
  float wanted = vLong * std::tan(steerDeg * Mathf::Deg2Rad) / wheelbase;
  // Corrects a share per step, not per second, so the feel depends on the physics rate; the same
  // goes for stability and steeringHelper.
  w += up * ((wanted - yaw) * yawResponse);
  w -= fwd * (glm::dot(w, fwd) * stability) + right * (glm::dot(w, right) * stability);
  body_->SetAngularVelocity(w);

  // Turn part of the drift into the heading, so the car goes where it points.
  Vec3 vertical = up * glm::dot(v, up);
  Vec3 planar = v - vertical;
  // Below 1 m/s the direction of travel means too little to steer by.
  if (glm::length(planar) > 1.0f) {
    float drift = SignedAngle(planar, fwd, up);
    // Leaves out spins and reversing, where the drift is near 180 degrees.
    if (std::abs(drift) < 60.0f) {
      // Rotation keeps the planar speed: a 10 degree drift turns by 1 degree per step at the
      // default share.
      planar = Quaternion::AngleAxis(drift * steeringHelper, up) * planar;
      body_->SetVelocity(planar + vertical);
    }
  }
}

void VehicleController::LateUpdate() { UpdateWheelPoses(); }

void VehicleController::UpdateWheelPoses() {
  Transform& t = transform();
  for (VehicleWheel* w : wheels_) {
    WheelCollider* wc = w->wheelCollider();
    Vec3 mount = LocalOf(t, wc->transform().position());
    // A wheel in the air hangs at full travel.
    float length = wc->isGrounded() ? wc->springLength() : wc->suspensionDistance;
    // Set before the rotation, because side() reads localCenter.x for the camber's sign.
    w->localCenter = mount - Vec3(0, length, 0);
    // Applied right to left: spin about the axle first, then camber, then steer. Spinning last
    // would make the tilted wheel wobble.
    w->localRotation = Quaternion::AngleAxis(w->steerAngle, Vector3::up) *
                       Quaternion::AngleAxis(w->side() * w->camber, Vector3::forward) *
                       Quaternion::AngleAxis(w->spinAngle, Vector3::right);
    if (w->model) {
      w->model->SetPosition(t.position() + t.rotation() * w->localCenter);
      w->model->SetRotation(t.rotation() * w->localRotation);
    }
  }
}

}  // namespace engine
