#pragma once
// The one line of key hints ("LEFT/RIGHT STEER   UP GAS   ..."), written from the bindings in
// effect, so a rebound key shows as the player set it.
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class GUI_KeyStrip : public engine::Component {
 public:
  engine::ui::Label* label = nullptr;

  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
};

}  // namespace game
