#include "game/meta/gui_first_time_panel.h"

#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/menu_state.h"

namespace game {

void GUI_FirstTimePanel::Start() {
  MenuState::FirstTimePanel& state = TheMenu().firstTimePanel;
  if (!state.firstTimeCheck || state.welcomeShown) return;
  state.welcomeShown = true;
  if (thisPanel) thisPanel->PlayForward();
}

void GUI_FirstTimePanel::StartGameButton() {
  if (thisPanel) thisPanel->PlayReverse();
  // The first profile was written on the way here: the bar shows its level and experience.
  if (topBar) topBar->ResetStats();
}

}  // namespace game
