#pragma once
// The first-run menu guide's state that the start-up screens set: true once the first-launch
// continue was pressed, read by the menu notices.
namespace game {

class GUI_FirstTimePanel {
 public:
  static inline bool firstTimeCheck = false;
};

}  // namespace game
