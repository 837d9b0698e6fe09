#include "game/world/traffic_car_inner.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"

namespace game {

void TrafficCarInner::Awake() { thisPlayerHandler = engine::GameObject::FindWithTag("Player"); }

void TrafficCarInner::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject;
  if (other && other->layer() == kPlayerLayer && other->CompareTag("Player")) return;
  // Anything else (another car, a barrier): the car is out of the re-placing for good. The
  // engine keeps components for the life of their object, so dropping out means switching off.
  SetEnabled(false);
}

void TrafficCarInner::Realign() {
  if (!enabled()) return;
  if (!thisPlayerHandler) thisPlayerHandler = engine::GameObject::FindWithTag("Player");
  if (!thisPlayerHandler) return;
  engine::Transform& t = transform();
  engine::Vec3 local = t.localPosition();
  engine::Transform& player = thisPlayerHandler->transform();
  t.SetLocalPosition({local.x, local.y, player.localPosition().z + kAheadOfPlayer});
}

}  // namespace game
