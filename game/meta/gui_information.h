#pragma once
// The two one-time explanations of the awards: one after the first challenge is won, one after
// the first race is won. Closing either takes the player to the awards screen (on its races
// tab for the racing one), first closing the board behind it when that board is open.
#include <functional>

#include "engine/core/component.h"

namespace engine::ui {
class TweenAlpha;
}

namespace game {

class GUI_BackButton;
class GUI_MainMenu;

class GUI_Information : public engine::Component {
 public:
  static constexpr float kStepSeconds = 0.25f;

  // Scene settings.
  // The awards screen's RacesButton (its races tab), set by the awards screen's builder.
  std::function<void()> awardsRacesButton;
  GUI_MainMenu* mainMenuScript = nullptr;
  GUI_BackButton* backButton = nullptr;
  engine::ui::TweenAlpha *challengesPanel = nullptr, *racingPanel = nullptr;
  engine::ui::TweenAlpha *awardsInfoPanel = nullptr, *awardsInfoPanelRacing = nullptr;
  engine::ui::TweenAlpha* selection = nullptr;  // held, not used

  // The racing explanation was closed: the awards screen opens on its races tab.
  bool racing = false;

  void Start() override;

  // Button handlers.
  void AwardsInfoOKButton();
  void AwardsInfoOKButtonRacing();

 private:
  engine::Routine ShowExplanations();
  // To the awards screen from a board that is open: close it and the screen under it first.
  engine::Routine BackAndShow();
  engine::Routine ShowOnly();
  void GoToAwards(engine::ui::TweenAlpha* board);
  void ShowAchievements();
};

}  // namespace game
