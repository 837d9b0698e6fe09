/*
 * Leads the player through a row of step objects, switching the current one off and the next one
 * on as each expected button is clicked. Start decides once whether the guide or the notifications
 * come up, and Update only shows or hides the strip.
 */
#include "game/meta/gui_tutorial01.h"

#include "engine/core/game_object.h"
#include "engine/ui/tween_position.h"
#include "engine/ui/tween_rotation.h"
#include "engine/ui/widget.h"
#include "game/frontend/menu_state.h"
#include "game/meta/gui_back_button.h"

namespace game {

void GUI_Tutorial01::Start() {
  // Held by reference, so clearing it below changes the shared menu state and a later Start finds
  // it already taken.
  bool& showTutorial = TheMenu().firstStart.showTutorial;
  if (showTutorial) {
    showTutorial = false;
    if (thisPanel) thisPanel->alpha = 1.0f;
    if (notifications) notifications->SetActive(false);
    ShowStep(0, true);
  } else if (notifications) {
    notifications->SetActive(true);
  }
}

void GUI_Tutorial01::Update() {
  if (!strip || !router || !thisPanel || thisPanel->alpha <= 0.0f) return;
  // While a screen fades no panel is in front; the strip keeps what it had until one is.
  const engine::ui::Widget* front = router->FrontPanel();
  if (!front) return;
  bool onTheWay = false;
  for (const engine::ui::Widget* screen : guideScreens) onTheWay |= screen == front;
  strip->alpha = onTheWay ? 1.0f : 0.0f;
}

// A step outside the list, or an empty slot in it, is ignored, so a scene may have fewer steps.
void GUI_Tutorial01::ShowStep(int step, bool shown) {
  if (step >= 0 && step < static_cast<int>(steps.size()) && steps[static_cast<size_t>(step)])
    steps[static_cast<size_t>(step)]->SetActive(shown);
}

void GUI_Tutorial01::ClickQuickStart() {
  ShowStep(0, false);
  ShowStep(1, true);
  if (secondStepRot) secondStepRot->PlayForward();
}

void GUI_Tutorial01::ClickFreeMode() {
  ShowStep(1, false);
  ShowStep(2, true);
  if (thirdStepRot) thirdStepRot->PlayForward();
}

// Step 3 is the last, and no handler here switches it off.
void GUI_Tutorial01::ClickEnv01() {
  ShowStep(2, false);
  ShowStep(3, true);
  if (lastStepPosition) lastStepPosition->PlayForward();
}

}  // namespace game
