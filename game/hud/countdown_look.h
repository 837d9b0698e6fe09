#pragma once
// The colours of the racing start's 3-2-1-GO and its three start lamps: one lamp more lights
// with each number and all three turn at GO, so the count reads by pattern as well as by hue.
// The colour-blind-safe look uses hues that stay apart (vermilion and sky blue) and turns the
// lamps into arrows at GO, a change of shape no colour vision can miss.
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game {

class CountdownLook : public engine::Component {
 public:
  engine::ui::Label* label = nullptr;      // the number the start sequence writes
  std::vector<engine::ui::Sprite*> lamps;  // in the order they light
  float lampSize = 50.0f;                  // canvas units: round lamps are this across

  void LateUpdate() override;
};

}  // namespace game
