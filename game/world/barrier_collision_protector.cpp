#include "game/world/barrier_collision_protector.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/run_state.h"
#include "game/vehicle/player_handler.h"

namespace game {

void BarrierCollisionProtector::OnTriggerStay(engine::Collider& other) {
  // 1. No sideways drift into the barrier, whoever is inside.
  TheRun().player.movement = 0.0f;
  // 2. Only the player's car is pushed; its body is found once.
  engine::GameObject& car = other.gameObject();
  if (!car.CompareTag("Player")) return;
  if (!playerRigid) {
    if (auto* vc = car.GetComponentInParent<engine::VehicleController>()) playerRigid = vc->body();
  }
  if (!playerRigid) return;
  // 3. Back towards the road.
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
  // 4. No turning into the barrier: no sideways speed, no yaw or roll spin.
  engine::Vec3 v = playerRigid->velocity();
  playerRigid->SetVelocity({0.0f, v.y, v.z});
  engine::Vec3 w = playerRigid->angularVelocity();
  playerRigid->SetAngularVelocity({w.x, 0.0f, 0.0f});
}

}  // namespace game
