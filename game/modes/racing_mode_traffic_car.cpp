/*
 * Moves one car of the race traffic and recycles it around the player. Each frame it advances
 * before its z is compared with the player's; collisions and triggers share one removal path.
 */
#include "game/modes/racing_mode_traffic_car.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/vehicle/player_handler.h"

namespace game {

namespace {
PlayerHandler* FindPlayerHandler() {
  engine::GameObject* car = engine::GameObject::FindWithTag("Player");
  return car ? car->GetComponentInChildren<PlayerHandler>(true) : nullptr;
}
}  // namespace

void RacingModeTrafficCar::Awake() { thisPlayerHandler = FindPlayerHandler(); }

void RacingModeTrafficCar::Update() {
  transform().Translate({0.0f, 0.0f, kSpeed * engine::Time::deltaTime});
  // The player may not exist at Awake, so the lookup repeats; until it succeeds the car drives on
  // without being recycled.
  if (!thisPlayerHandler) thisPlayerHandler = FindPlayerHandler();
  if (!thisPlayerHandler) return;
  // With the player at z 1000, a car at 989 moves to 1480, while one at 990 stays.
  if (transform().position().z < thisPlayerHandler->transform().position().z - kBehindLimit)
    Realign();
}

void RacingModeTrafficCar::Realign() {
  if (!thisPlayerHandler) return;
  engine::Vec3 at = transform().position();
  transform().SetPosition(
      {at.x, at.y, thisPlayerHandler->transform().position().z + kAheadOfPlayer});
}

void RacingModeTrafficCar::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) TouchedBy(*collision.gameObject);
}

void RacingModeTrafficCar::OnTriggerEnter(engine::Collider& other) {
  TouchedBy(other.gameObject());
}

void RacingModeTrafficCar::TouchedBy(engine::GameObject& other) {
  // Contacts after the first do not ask for destruction again.
  if (gone_ || !other.CompareTag("Traffic")) return;
  gone_ = true;
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace game
