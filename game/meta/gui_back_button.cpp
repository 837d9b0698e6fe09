/*
 * Turns a back press into at most one step back. Update watches the keys and calls BackButton,
 * which offers the press to the backFirst steps and otherwise passes the name of the panel found
 * by FrontPanel to ClosePanel. There the name selects a fade, an instant hide or a callback, and
 * an unknown name does nothing. The names must match those of the scene objects exactly.
 */
#include "game/meta/gui_back_button.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/menu_state.h"

namespace game {
namespace {

using engine::ui::TweenAlpha;
using engine::ui::Widget;

void Forward(TweenAlpha* t) {
  if (t) t->PlayForward();
}
void Reverse(TweenAlpha* t) {
  if (t) t->PlayReverse();
}
void Hide(Widget* w) {
  if (w) w->alpha = 0.0f;
}
// A missing tween or widget counts as hidden, so the test for a fully shown hub in ClosePanel then
// fails.
float AlphaOf(TweenAlpha* t) {
  if (!t) return 0.0f;
  Widget* w = t->GetComponent<Widget>();
  return w ? w->alpha : 0.0f;
}

}  // namespace

void GUI_BackButton::Update() {
  using engine::input::Input;
  // Joined in one condition, so two of these inputs in the same frame still make one press.
  if (Input::GetBackKeyDown() || Input::GetPadButtonDown("b") || Input::GetPadButtonDown("back"))
    BackButton();
}

Widget* GUI_BackButton::FrontPanel() const {
  for (Widget* panel : panels) {
    if (panel && panel->gameObject().activeInHierarchy() && panel->alpha == 1.0f) return panel;
  }
  return nullptr;
}

bool GUI_BackButton::Showing(std::string_view name) const {
  for (Widget* panel : panels) {
    // The first panel with this name decides the answer; a later one of the same name is not
    // looked at.
    if (panel && panel->gameObject().name() == name)
      return panel->gameObject().activeInHierarchy() && panel->alpha > 0.0f;
  }
  return false;
}

void GUI_BackButton::BackButton() {
  for (const auto& step : backFirst) {
    // The first step to return true ends the press, so their order matters. Empty functions are
    // skipped because calling one would throw.
    if (step && step()) return;
  }
  if (Widget* panel = FrontPanel()) ClosePanel(panel->gameObject().name());
}

void GUI_BackButton::ClosePanel(std::string_view name) {
  // Branches only note that the purchase buttons should give way; the flag on the top bar is
  // cleared once, at the end.
  bool clearPurchaseButtons = false;
  if (name == "SelectLeaderBoard") {
    Reverse(selectLeaderboard);
    clearPurchaseButtons = true;
  } else if (name == "Credits") {
    Reverse(creditsPanel);
    // Back to the hub the gear returns; back to the settings screen its back button stays.
    clearPurchaseButtons = !Showing("SettingsPanel");
  } else if (name == "ConfirmPanel") {
    Hide(confirmPanel);
  } else if (name == "ResourcesPanelCar") {
    Hide(resourcesCarSelection);
  } else if (name == "SettingsPanel") {
    if (settingsCloseButton) settingsCloseButton();
    clearPurchaseButtons = true;
  } else if (name == "ConfirmPanelCar") {
    Hide(confirmCarSelection);
  } else if (name == "NotificationPanel") {
    if (closeNotification) closeNotification();
  } else if (name == "LeaderboardPanel") {
    if (closeLeaderboard) closeLeaderboard();
    clearPurchaseButtons = true;
  } else if (name == "WelcomePanel") {
    if (closeWelcomePanel) closeWelcomePanel();
  } else if (name == "TourIntroduction") {
    if (cancelTour) cancelTour();
  } else if (name == "ModeSelection") {
    Reverse(modeSelection);
    // These two are hidden at once through their alpha, while the mode selection itself fades out
    // and the hub fades in.
    Hide(modeSelectionPurchasePanel);
    Hide(modeSelectionResourcesPanel);
    Forward(mainPanel);
    clearPurchaseButtons = true;
  } else if (name == "PurchasePanel") {
    // Over a sub-screen the back button stays: only over the hub does it give way.
    if (AlphaOf(mainPanel) == 1.0f && topBarScript) topBarScript->purchaseButtons = false;
    Reverse(purchasePanelTween);
    // Works once per request: clearing the flag keeps a later close from switching the camera on
    // again unless it has been set anew.
    if (TheMenu().topBar.mainCameraCheck) {
      if (mainCamera) mainCamera->SetActive(true);
      TheMenu().topBar.mainCameraCheck = false;
    }
  } else if (name == "Challenges") {
    // Challenges, RacingMode and EnvSelection step back to the mode selection and not to the hub,
    // so purchaseButtons is left as it is.
    Reverse(challengesPanel);
    Forward(modeSelection);
  } else if (name == "QuitGamePanel") {
    Reverse(quitGamePanel);
  } else if (name == "DailyBonus") {
    // The callback replaces the whole branch, so purchaseButtons is not cleared here when one is
    // set.
    if (dailyBonusClose) {
      dailyBonusClose();
    } else {
      Reverse(dailybonusPanel);
      clearPurchaseButtons = true;
    }
  } else if (name == "RacingMode") {
    Reverse(racingmodePanel);
    Forward(modeSelection);
  } else if (name == "MainMenu") {
    // Nothing lies behind the hub, so back opens the quit panel here. Once that is fully shown the
    // next press closes it, provided it stands before the hub in panels.
    Forward(quitGamePanel);
  } else if (name == "EnvSelection") {
    Reverse(envSelection);
    Forward(modeSelection);
  } else if (name == "ResourcesPanel") {
    Hide(resourcesPanel);
  } else if (name == "AwardsPanel") {
    Reverse(awardsPanel);
    clearPurchaseButtons = true;
  } else if (name == "CarSelectionPanel") {
    // Leaving the garage also swaps the music and the cameras, each guarded on its own so that a
    // scene lacking one still gets the rest.
    if (mainMenuMusic) mainMenuMusic->Play();
    if (garageMusic) garageMusic->Stop();
    if (mainCamera) mainCamera->SetActive(false);
    if (blackCamera) blackCamera->SetActive(true);
    Forward(mainPanel);
    Reverse(carSelectionPanel);
    clearPurchaseButtons = true;
  }
  if (clearPurchaseButtons && topBarScript) topBarScript->purchaseButtons = false;
}

}  // namespace game
