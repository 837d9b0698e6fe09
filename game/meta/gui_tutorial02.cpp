/*
 * Runs the tour by switching three step objects on and off under a panel shown with alpha 1 and
 * hidden with alpha 0. Each handler hides the step it leaves, and only Open resets them all.
 */
#include "game/meta/gui_tutorial02.h"

#include "engine/core/game_object.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

void Show(engine::GameObject* step, bool shown) {
  if (step) step->SetActive(shown);
}

}  // namespace

void GUI_Tutorial02::Open() {
  // A tour left halfway before starts again from its beginning.
  Show(mainMenuTween, false);
  Show(modeSelectionTween, false);
  Show(introductionTween, true);
  if (thisPanel) thisPanel->alpha = 1.0f;
}

void GUI_Tutorial02::ContinueTutorial() {
  Show(introductionTween, false);
  Show(mainMenuTween, true);
}

void GUI_Tutorial02::ClickQuickStart() {
  Show(mainMenuTween, false);
  Show(modeSelectionTween, true);
}

void GUI_Tutorial02::ClickChallengeMode() {
  Show(modeSelectionTween, false);
  if (thisPanel) thisPanel->alpha = 0.0f;
}

// The two later steps are not touched here; Open clears them.
void GUI_Tutorial02::CancelTutorial() {
  if (thisPanel) thisPanel->alpha = 0.0f;
  Show(introductionTween, false);
}

}  // namespace game
