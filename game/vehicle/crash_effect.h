#pragma once
// What the player sees of a crash into traffic: a burst of sparks and a spray of broken bits
// from the point of impact, once per run. The run tracker records where the car was hit; this
// follows it, so no effect is spawned from inside the physics.
#include "engine/core/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlayerHandler;

class CrashEffect : public engine::Component {
 public:
  PlayerHandler* handler = nullptr;
  engine::ParticleSystem* sparks = nullptr;
  engine::ParticleSystem* debris = nullptr;
  int sparkCount = 110;
  int debrisCount = 50;

  void LateUpdate() override;
  bool fired() const { return fired_; }

 private:
  bool fired_ = false;
};

}  // namespace game
