#pragma once
// Free mode: a run no collision can end. A countdown that starts as soon as the player's car
// exists ends it instead, on game time, so a pause holds the clock and slow motion stretches it.
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class PlayerHandler;

class Mode_Free : public engine::Component {
 public:
  // Scene settings.
  engine::ui::Label* freeModeTimer = nullptr;  // shown only in free mode
  float freeModeLength = 0.0f;                 // seconds; counts down to 0 during the run

  // The run tracker, looked up every frame until the car exists.
  PlayerHandler* thisPlayer = nullptr;

  void Awake() override;
  void Update() override;
};

}  // namespace game
