#include "engine/vehicle/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Share of the slip across the tyre it takes out in one step; below 1 so it never overshoots.
constexpr float kLateralStiffness = 0.8f;
}  // namespace

void WheelCollider::Simulate(Rigidbody& body, const Drive& d) {
  Transform& car = body.transform();
  Vec3 up = car.up();
  Vec3 mount = transform().position();
  float travel = std::max(suspensionDistance, 0.01f);
  float share = std::max(d.massShare, 1.0f);
  PhysicsWorld* world = PhysicsWorld::Current();
  grounded_ = world && world->Raycast(mount, -up, travel + radius, d.groundMask, &hit_, &body);
  if (!grounded_) {
    compression_ = 0.0f;
    springLength_ = travel;
    suspensionForce_ = 0.0f;
    forwardSlip_ = sidewaysSlip_ = skid_ = 0.0f;
    angularSpeed_ *= 0.99f;  // a wheel in the air spins down slowly
    return;
  }

  float length = std::clamp(hit_.distance - radius, 0.0f, travel);
  springLength_ = length;
  compression_ = 1.0f - length / travel;
  Vec3 groundVelocity = hit_.rigidbody ? hit_.rigidbody->GetPointVelocity(hit_.point) : Vec3(0.0f);
  Vec3 v = body.GetPointVelocity(hit_.point) - groundVelocity;

  float k = spring > 0.0f ? spring : share * kGravity / (0.5f * travel);
  float c = damper > 0.0f ? damper : 1.2f * std::sqrt(k * share);
  float force = k * (travel - length) - c * glm::dot(v, up);
  // Past full travel the bump stop takes over, much stiffer than the spring.
  if (hit_.distance < radius) force += 5.0f * k * (radius - hit_.distance);
  force = std::max(force, 0.0f);
  suspensionForce_ = force;

  Vec3 n = hit_.normal;
  Vec3 heading = Quaternion::AngleAxis(d.steerAngle, up) * car.forward();
  Vec3 along = heading - n * glm::dot(heading, n);
  if (glm::length(along) < 1e-4f) along = car.forward();
  along = glm::normalize(along);
  Vec3 across = glm::normalize(glm::cross(n, along));  // toward the car's right
  float vLong = glm::dot(v, along);
  float vLat = glm::dot(v, across);
  forwardSlip_ = vLong;
  sidewaysSlip_ = vLat;
  angularSpeed_ = vLong / radius;

  // What stops the contact within this step, so braking and rolling never reverse it.
  float stopForce = std::abs(vLong) * share / d.dt;
  float fx = d.driveForce;
  fx -= Mathf::Sign(vLong) * std::min(d.brakeForce + rollingResistance * force, stopForce);
  float fy = -vLat * share / d.dt * kLateralStiffness;

  float maxX = forwardGrip * force, maxY = sidewaysGrip * force;
  float ex = maxX > 0.0f ? fx / maxX : 0.0f, ey = maxY > 0.0f ? fy / maxY : 0.0f;
  float demand = std::sqrt(ex * ex + ey * ey);
  skid_ = 0.0f;
  if (demand > 1.0f) {
    fx /= demand;
    fy /= demand;
    skid_ = std::min(demand - 1.0f, 1.0f);
  }
  skid_ = std::max(skid_, std::clamp((std::abs(vLat) - 1.0f) / 5.0f, 0.0f, 1.0f));

  Vec3 at = hit_.point + up * forceAppPointDistance;
  body.AddForceAtPosition(up * force, at);
  body.AddForceAtPosition(along * fx + across * fy, at);
}

}  // namespace engine
