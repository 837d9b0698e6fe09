#pragma once
// A companion of a traffic car that can put it back 480 ahead of the player, until the car has
// hit anything but the player: from then on it is left where it is.
#include "engine/core/component.h"

namespace game {

class TrafficCarInner : public engine::Component {
 public:
  static constexpr int kPlayerLayer = 11;
  static constexpr float kAheadOfPlayer = 480.0f;

  // The object carrying the player's run tracker, the car tagged "Player"; found when the car
  // is created, or on first use when the player arrives later.
  engine::GameObject* thisPlayerHandler = nullptr;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Moves the car to its own x and y at the player's z + 480; nothing once it has dropped out.
  void Realign();
};

}  // namespace game
