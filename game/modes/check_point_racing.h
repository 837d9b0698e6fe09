#pragma once
// The finish line of a race: the player reaching it ends the run and has the result recorded;
// the opponent reaching it is stopped there and, if first, noted as the winner.
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class Mode_Racing;

class CheckPointRacing : public engine::Component {
 public:
  engine::AudioSource* thisSound = nullptr;
  Mode_Racing* racingScript = nullptr;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The finish-line rule, shared with CheckPointScript in racing. `racing` may be null when
  // the scene has no racing rules.
  static void ReachFinish(engine::Collider& other, Mode_Racing* racing, engine::AudioSource* sound);
  // The active racing rules of the scene, or null.
  static Mode_Racing* FindRacing(engine::Scene& scene);
};

}  // namespace game
