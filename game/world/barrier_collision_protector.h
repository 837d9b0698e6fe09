#pragma once
// A trigger volume along a barrier: a car scraping it is pushed back onto the road and stops
// drifting, instead of turning into the barrier. A barrier never ends the run.
#include "engine/core/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BarrierCollisionProtector : public engine::Component {
 public:
  enum class CollisionSide { Left = 0, Right = 1, Center = 2 };

  CollisionSide collisionSide = CollisionSide::Left;
  engine::Rigidbody* playerRigid = nullptr;

  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
