#pragma once
// The trigger across the road on each time-trial checkpoint: the player driving through gains
// time and the next checkpoint is placed further ahead. In racing the same trigger serves as
// the finish line.
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class Mode_Racing;
class Mode_TimeTrail;

class CheckPointScript : public engine::Component {
 public:
  static constexpr float kTimeBonus = 30.0f;
  static constexpr int kGapGrowth = 150;

  engine::AudioSource* thisSound = nullptr;
  Mode_TimeTrail* timeTrailScript = nullptr;
  Mode_Racing* racingScript = nullptr;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void FindModes();
};

}  // namespace game
