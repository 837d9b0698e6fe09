#pragma once
// A collectible star of the challenges: it drifts towards the approaching player and counts
// itself in when the player drives through it.
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class StarScript : public engine::Component {
 public:
  engine::AudioSource* starSound = nullptr;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // A car may carry more than one collider tagged "Player"; the star counts once.
  bool collected_ = false;
};

}  // namespace game
