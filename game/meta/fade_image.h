#pragma once
// A picture that fades in three seconds after its screen opens, stays a moment, fades out and
// stays hidden.
#include "engine/core/component.h"

namespace engine::ui {
class TweenAlpha;
}

namespace game {

class FadeImage : public engine::Component {
 public:
  static constexpr float kDelay = 3.0f;
  static constexpr float kStay = 0.25f;

  engine::ui::TweenAlpha* fadeImage = nullptr;
  bool check = false;

  void Start() override;
  // Bound to the fade's finished event.
  void OnTweenFinished();
};

}  // namespace game
