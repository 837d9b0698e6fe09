/*
 * Polls the profile store every frame and redraws level, experience and fuel from it, so a screen
 * that changes those values need not notify the bar. The settings and back buttons are two faces
 * of purchaseButtons, which the handlers here set and ResetButtons turns into visibility. Both
 * shop shortcuts end in OpenPurchasePanel, while the handlers that need the network first consult
 * the shared noInternet flag.
 */
#include "game/frontend/gui_top_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/culture.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/core/saturating_count.h"
#include "game/core/wallet_counter.h"
#include "game/frontend/menu_state.h"
#include "game/meta/gui_back_button.h"

namespace game {

void GUI_TopBar::Start() {
  ResetButtons();
  ResetStats();
}

void GUI_TopBar::Update() {
  ResetStats();
  ResetButtons();
  fuel = ProfileStore::ReadInt("FUEL");
  if (fuelText) fuelText->text = std::to_string(fuel) + "/10";
  // The cast keeps the division in floats: 7 units fill 0.7 of the gauge, where integer division
  // would give 0.
  if (fuelFillBar) fuelFillBar->SetFillAmount(static_cast<float>(fuel) / kFullTank);
}

void GUI_TopBar::ResetStats() {
  if (ProfileStore::Contains("PLAYERLEVEL") && playerLevel)
    playerLevel->text =
        engine::Culture::Current().Format(ProfileStore::ReadInt("PLAYERLEVEL"), "D2");
  // 250 XP fills a quarter of the bar; without a stored value the bar keeps its present fill.
  if (ProfileStore::Contains("XP") && xpFillBar)
    xpFillBar->SetFillAmount(static_cast<float>(ProfileStore::ReadInt("XP")) / kXpPerLevel);
}

void GUI_TopBar::ResetButtons() {
  if (settingsButton) settingsButton->SetActive(!purchaseButtons);
  if (backButton) backButton->SetActive(purchaseButtons);
}

void GUI_TopBar::SettingsButton() {
  if (settingsScript) settingsScript();
  purchaseButtons = true;
}

void GUI_TopBar::BackButtonFunction() {
  // The refresh precedes the back action, so a change that action makes to purchaseButtons reaches
  // the buttons on the next Update.
  ResetButtons();
  ResetStats();
  if (backButtonScript) backButtonScript->BackButton();
}

void GUI_TopBar::OpenPurchasePanel(PurchaseTab tab) {
  if (purchasePanel) purchasePanel->PlayForward();
  if (purchaseScript) purchaseScript(tab);
  purchaseButtons = true;
  // The shop panel covers the screen: the 3D view behind it need not be drawn.
  if (mainCamera && mainCamera->activeSelf()) {
    mainCamera->SetActive(false);
    // Set only when the camera was hidden here, so one that was already inactive is not marked for
    // return.
    TheMenu().topBar.mainCameraCheck = true;
  }
}

void GUI_TopBar::ShowNoInternet() {
  if (notificationsPanelTween) notificationsPanelTween->PlayForward();
  if (noInternetNotification) noInternetNotification->alpha = 1.0f;
}

void GUI_TopBar::ShowFuelPanel() { OpenPurchasePanel(PurchaseTab::Fuel); }

void GUI_TopBar::FreeCoinsClick() {
  if (TheMenu().notify.noInternet) {
    ShowNoInternet();
    return;
  }
  OpenPurchasePanel(PurchaseTab::FreeCoins);
}

void GUI_TopBar::YoutubeChannelClick() {
  // The reward is for visiting the channel: the page opens on every press, the coins come once,
  // and only when the visit can happen.
  if (TheMenu().notify.noInternet) {
    ShowNoInternet();
    return;
  }
  if (!videoChannelUrl.empty()) engine::PlatformServices::OpenUrl(videoChannelUrl);
  if (ProfileStore::Contains("YoutubeLinkClick")) return;
  // Marked before paying; the check above looks for the key's presence, not its value.
  ProfileStore::WriteInt("YoutubeLinkClick", 1);
  // Each currency goes through its counter when one is wired and otherwise straight to the
  // profile, so it is added by one route only.
  if (goldCounter) {
    goldCounter->IncreaseCoins(kVideoChannelGold);
  } else {
    AddToProfileCount("Currency", kVideoChannelGold);
  }
  if (silverCounter) {
    silverCounter->IncreaseCoins(kVideoChannelSilver);
  } else {
    AddToProfileCount("AWARDPOINTS", kVideoChannelSilver);
  }
}

}  // namespace game
