#pragma once
// A car of the race traffic: drives along its own forward axis at a steady pace (oncoming cars
// are turned about), comes back 480 ahead of the player in its lane once passed, and goes away
// on touching another traffic car.
#include "engine/core/component.h"

namespace game {

class PlayerHandler;

class RacingModeTrafficCar : public engine::Component {
 public:
  static constexpr float kSpeed = 15.0f;        // units per scaled second
  static constexpr float kBehindLimit = 10.0f;  // how far the player may be ahead of it
  static constexpr float kAheadOfPlayer = 480.0f;

  PlayerHandler* thisPlayerHandler = nullptr;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Realign();

 private:
  void TouchedBy(engine::GameObject& other);
  bool gone_ = false;
};

}  // namespace game
