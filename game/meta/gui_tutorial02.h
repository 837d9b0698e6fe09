#pragma once
// The optional tour of the menu: an introduction the player may cancel or continue, then a
// pointer at quick start on the hub, then one at the challenge mode on the mode board, where
// the tour ends.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Widget;
}

namespace game {

class GUI_Tutorial02 : public engine::Component {
 public:
  // Scene settings.
  engine::ui::Widget* thisPanel = nullptr;
  engine::GameObject *introductionTween = nullptr, *mainMenuTween = nullptr,
                     *modeSelectionTween = nullptr;

  // Opens the tour at its introduction (the hub's tour button).
  void Open();
  // Button handlers.
  void CancelTutorial();
  void ContinueTutorial();
  void ClickQuickStart();
  void ClickChallengeMode();
};

}  // namespace game
