#pragma once
// The key hints ("LEFT/RIGHT STEER   UP GAS   ..."), written from the bindings in effect, so a
// rebound key shows as the player set it; in one line, or in two broken between two hints.
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class GUI_KeyStrip : public engine::Component {
 public:
  engine::ui::Label* label = nullptr;
  int lines = 1;  // 1 or 2

  // The hints of `line` (entries apart by three spaces) in two lines, broken between the two
  // entries that leave the longer line shortest, never inside one ("L-SHIFT NOS").
  static std::string InTwoLines(const std::string& line);

  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
};

}  // namespace game
