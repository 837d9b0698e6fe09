#include "game/world/barrier_collision_protector.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/run_state.h"
#include "game/vehicle/player_handler.h"

namespace game {

namespace {

// A scrape counts as going on for this long after the last physics step that touched.
constexpr double kScrapeHold = 0.06;
// Where the sparks fly from: the car's front corner on the barrier side, at sill height.
constexpr float kContactHeight = 0.4f;
constexpr float kContactAhead = 1.2f;

}  // namespace

void BarrierCollisionProtector::OnTriggerStay(engine::Collider& other) {
  // No sideways drift into the barrier, whoever is inside.
  TheRun().player.movement = 0.0f;
  // Only the player's car is pushed; its body is found once.
  engine::GameObject& car = other.gameObject();
  if (!car.CompareTag("Player")) return;
  if (!playerRigid) {
    if (auto* vc = car.GetComponentInParent<engine::VehicleController>()) playerRigid = vc->body();
  }
  if (!playerRigid) return;
  // Back towards the road.
  float push = 100.0f;
  float x = 1.0f;
  switch (collisionSide) {
    case CollisionSide::Left:
      x = 1.0f;
      break;
    case CollisionSide::Right:
      x = -1.0f;
      break;
    case CollisionSide::Center:
      push = 150.0f;
      x = car.transform().position().x > 0.0f ? 1.0f : -1.0f;
      break;
  }
  playerRigid->AddForce({x * push, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
  // No turning into the barrier: no sideways speed, no yaw or roll spin.
  engine::Vec3 v = playerRigid->velocity();
  playerRigid->SetVelocity({0.0f, v.y, v.z});
  engine::Vec3 w = playerRigid->angularVelocity();
  playerRigid->SetAngularVelocity({w.x, 0.0f, 0.0f});
  // The scrape itself.
  Scrape(car, x);
}

void BarrierCollisionProtector::Scrape(engine::GameObject& car, float awayX) {
  engine::Transform& body = playerRigid->transform();
  // A car held at an angle to the road with no sideways speed scrubs its tyres and stops dead;
  // turned along the barrier it slides on.
  engine::Vec3 euler = body.eulerAngles();
  float yaw = euler.y > 180.0f ? euler.y - 360.0f : euler.y;
  float road = std::fabs(yaw) > 90.0f ? (yaw > 0.0f ? 180.0f : -180.0f) : 0.0f;
  // Turned a touch away from the barrier, as a car glances off one: let go of the steering and
  // it drifts back into the lane.
  road += (std::fabs(yaw) > 90.0f ? -awayX : awayX) * kGlanceDegrees;
  if (std::fabs(yaw - road) > 0.01f) {
    body.SetRotation(engine::Quaternion::Euler(euler.x, yaw + (road - yaw) * kStraighten, euler.z));
  }
  // A little forward speed goes into the barrier.
  engine::Vec3 v = playerRigid->velocity();
  float keep = 1.0f - kScrapeSpeedLoss * engine::Time::fixedDeltaTime;
  playerRigid->SetVelocity({v.x, v.y, v.z * keep});
  // Where it touches, for the sparks: the front corner nearest the barrier.
  engine::Vec3 p = car.transform().position();
  float forward = v.z >= 0.0f ? 1.0f : -1.0f;
  contactPoint = {transform().position().x - awayX * 0.3f, p.y + kContactHeight,
                  p.z + forward * kContactAhead};
  lastScrapeTime = engine::Time::time;
}

bool BarrierCollisionProtector::Scraping() const {
  return lastScrapeTime >= 0.0 && engine::Time::time - lastScrapeTime <= kScrapeHold;
}

}  // namespace game
