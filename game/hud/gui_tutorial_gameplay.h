#pragma once
// The first-run driving tutorial. Two seconds into a new player's first run it pauses the game
// through the pause menu and walks through choosing a control scheme and an acceleration type
// (applied and saved by the pause menu, exactly as its options page would), explains the chosen
// scheme, and then, with the run going again, points an arrow at each driving button in turn
// until the player has pressed them all.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class TweenAlpha;
class TweenRotation;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_PauseMenu;

class GUI_TutorialGameplay : public engine::Component {
 public:
  // Scene settings.
  engine::ui::TweenAlpha* thisPanelTween = nullptr;
  engine::ui::TweenAlpha* pausePanel = nullptr;  // the pause menu's panel
  engine::ui::TweenAlpha* mainmenu = nullptr;    // the pause menu's page of buttons
  engine::GameObject* tutorial01 = nullptr;      // welcome
  engine::GameObject* tutorial02 = nullptr;      // choose controls
  engine::GameObject* tutorial03 = nullptr;      // choose acceleration
  engine::GameObject* tutorial04 = nullptr;      // the chosen scheme explained
  // One per scheme, in the order tilt, steering wheel, buttons.
  std::vector<engine::GameObject*> images;
  std::vector<std::string> descriptions;
  engine::ui::Label* descriptionLabel = nullptr;
  GUI_PauseMenu* pauseMenuScript = nullptr;
  // The button lesson, in the order gas, brake, boost, horn, camera (names for the first four).
  std::vector<engine::GameObject*> arrows;
  std::vector<engine::ui::TweenRotation*> arrowsRotation;
  std::vector<engine::GameObject*> buttonNames;
  std::vector<engine::ui::Widget*> buttons;  // their depth raises the one being taught
  engine::GameObject* blackBG = nullptr;     // drawn between the lowered and the raised button

  // The chosen scheme: 0 tilt, 1 steering wheel, 2 buttons.
  int counter = 0;
  // The tutorial has been started in this scene.
  bool once = false;

  void Update() override;
  // While a lesson step waits for its button the run stands still, so nothing can hit the car
  // while the player looks for the button.
  void LateUpdate() override;
  // A lesson step is up and waiting for its button.
  bool LessonWaiting() const;

  // The back key while a page is up: the page before (the welcome page stays, the tutorial
  // must be seen through). False when no page is up.
  bool BackButton();
  // A page is up (from the opening to the last page's button).
  bool pagesUp() const { return pagesUp_; }

  // Pages.
  void ContinueButton01();
  void SelectTiltControls();
  void SelectSteeringControls();
  void SelectButtonControls();
  void ManualControls();
  void AutomaticControls();
  void LastContinueButton();

  // The lesson, bound to the driving buttons.
  void RaceButton();
  void BrakeButton();
  void NosButton();
  void HornButton();
  void CameraChangeButton();

 private:
  engine::Routine Opening();
  void SelectControls(int scheme);
  void ShowExplanation();
  bool Teaching(int step) const;
  void ShowArrow(int step);
  void SetDepth(int button, int depth);
  void PassHiddenButton(int step);
  bool holding_ = false;
  bool pagesUp_ = false;  // from the opening to the last page's button
};

}  // namespace game
