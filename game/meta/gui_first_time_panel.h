#pragma once
// The welcome panel of the main menu after the first launch: what the player starts with, and
// a button that puts the player in front of the hub. It shows once per process, at the first
// menu start after the first-launch continue (the menu state's firstTimeCheck).
#include "engine/core/component.h"

namespace engine::ui {
class TweenAlpha;
}

namespace game {

class GUI_TopBar;

class GUI_FirstTimePanel : public engine::Component {
 public:
  // Scene settings.
  engine::ui::TweenAlpha* thisPanel = nullptr;
  GUI_TopBar* topBar = nullptr;

  void Start() override;
  // Button handler.
  void StartGameButton();
};

}  // namespace game
