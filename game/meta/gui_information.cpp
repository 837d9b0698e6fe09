/*
 * Points the player to the awards after a first win. ShowExplanations opens a panel if its win is
 * stored and its Info key is not yet 1; the OK button sets that key, so the panel does not return,
 * and starts a coroutine that leads to the achievements.
 */
#include "game/meta/gui_information.h"

#include "engine/ui/tween_alpha.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_main_menu.h"
#include "game/meta/gui_back_button.h"

namespace game {
namespace {

// Exactly 1, so a panel still fading counts as not shown.
bool FullyShown(engine::ui::TweenAlpha* panel) { return panel && panel->value() == 1.0f; }

}  // namespace

void GUI_Information::Start() { StartCoroutine(ShowExplanations()); }

engine::Routine GUI_Information::ShowExplanations() {
  co_await engine::Wait(kStepSeconds);
  const bool challengeWon = ProfileStore::ReadInt("Challenge1") == 1;
  const bool raceWon = ProfileStore::ReadInt("Race1Win") > 0;
  // Both can open in the same frame.
  if (ProfileStore::ReadInt("Info-Awards") != 1 && challengeWon && awardsInfoPanel)
    awardsInfoPanel->PlayForward();
  if (ProfileStore::ReadInt("Info-AwardsRacing") != 1 && raceWon && awardsInfoPanelRacing)
    awardsInfoPanelRacing->PlayForward();
}

void GUI_Information::AwardsInfoOKButton() {
  ProfileStore::WriteInt("Info-Awards", 1);
  if (awardsInfoPanel) awardsInfoPanel->PlayReverse();
  GoToAwards(challengesPanel);
}

void GUI_Information::AwardsInfoOKButtonRacing() {
  ProfileStore::WriteInt("Info-AwardsRacing", 1);
  // Read at the end of BackAndShow, to go on to the races' awards.
  racing = true;
  if (awardsInfoPanelRacing) awardsInfoPanelRacing->PlayReverse();
  GoToAwards(racingPanel);
}

// An open board has to be backed out of first; otherwise one wait is enough.
void GUI_Information::GoToAwards(engine::ui::TweenAlpha* board) {
  if (FullyShown(board)) {
    StartCoroutine(BackAndShow());
  } else {
    StartCoroutine(ShowOnly());
  }
}

engine::Routine GUI_Information::ShowOnly() {
  co_await engine::Wait(kStepSeconds);
  ShowAchievements();
}

engine::Routine GUI_Information::BackAndShow() {
  if (backButton) backButton->BackButton();
  // Each back press gets its own wait before the next step.
  co_await engine::Wait(kStepSeconds);
  if (backButton) backButton->BackButton();
  co_await engine::Wait(kStepSeconds);
  ShowAchievements();
  if (racing && awardsRacesButton) awardsRacesButton();
}

void GUI_Information::ShowAchievements() {
  if (mainMenuScript) mainMenuScript->ShowAchievements();
}

}  // namespace game
