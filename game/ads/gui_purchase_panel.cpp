/*
 * Runs the shop panel: button handlers sell or give fuel and coins, and Update redraws prices,
 * badges and the cooldown ring from the current state. Balances and paid-reward marks live in
 * ProfileStore, so a reward can be paid even when a coin manager or the panel itself is gone.
 * Video rewards arrive in a callback, while install rewards take two steps: the click opens the
 * store and sets a flag, and the next return of focus tests for the app.
 */
#include "game/ads/gui_purchase_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/app_packages.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/ads/api_ads.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/profile_store.h"
#include "game/core/saturating_count.h"
#include "game/frontend/menu_state.h"
#include "game/meta/gui_credits.h"

namespace game {
namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A one-time reward that was paid: its badge goes, its caption says so.
void MarkPaid(const char* key, engine::GameObject* badge, engine::ui::Label* caption,
              const char* text) {
  // Only the key's presence counts, not its value.
  if (!ProfileStore::Contains(key)) return;
  SetActive(badge, false);
  if (caption) caption->text = text;
}

// Two units, never past a full tank.
void FillTwoUnits() {
  // With 9 units in the tank, 9 + 2 = 11 is cut to 10. Being a free function, this also works from
  // a video callback after the panel is gone.
  int fuel = ProfileStore::ReadInt("FUEL");
  ProfileStore::WriteInt("FUEL", std::min(SaturatingAdd(fuel, GUI_PurchasePanel::kFuelPerOffer),
                                          GUI_PurchasePanel::kFullTank));
}

}  // namespace

bool GUI_PurchasePanel::Offline() {
  if (!TheMenu().notify.noInternet) return false;
  ShowNotice(notificationNoInternet);
  return true;
}

// The notices share one panel: the tween plays that panel in, and the alpha picks out the notice
// to be seen.
void GUI_PurchasePanel::ShowNotice(engine::ui::Widget* notice) {
  if (notificaionsPanelTween) notificaionsPanelTween->PlayForward();
  if (notice) notice->alpha = 1.0f;
}

bool GUI_PurchasePanel::FuelTabOpen() const {
  return fuelContainer ? fuelContainer->activeSelf() : false;
}

void GUI_PurchasePanel::OpenTabFuel() {
  SetActive(fuelContainer, true);
  SetActive(freegoldContainer, false);
}

void GUI_PurchasePanel::OpenTabFreeCoins() {
  if (Offline()) return;
  SetActive(freegoldContainer, true);
  SetActive(fuelContainer, false);
}

void GUI_PurchasePanel::PurchaseFuel() {
  // Refuses at 10 units or more, before any gold is taken; at 9 the full price still buys the
  // single unit that fits.
  if (ProfileStore::ReadInt("FUEL") > kFullTank - 1) return;
  if (ProfileStore::ReadInt("Currency") < fuelPurchasePrice) return;
  // Without a manager in the scene the price comes straight off the stored balance.
  if (goldCoinsManager) {
    goldCoinsManager->DecreaseCoins(fuelPurchasePrice);
  } else {
    AddToProfileCount("Currency", -static_cast<long long>(fuelPurchasePrice));
  }
  FillTwoUnits();
}

void GUI_PurchasePanel::FuelAD() {
  if (ProfileStore::ReadInt("FUEL") > kFullTank - 1) return;
  // Checked first so the player gets a notice instead of a request that has no video to show.
  if (!ApiAds::IsRewardReady()) {
    ShowNotice(notificationAdNotAvailable);
    return;
  }
  // The video answers later; the menu may have been left by then, and the fuel is still owed.
  engine::Ref<GUI_PurchasePanel> self(this);
  ApiAds::ShowRewardVideo([self](bool rewarded) {
    if (!rewarded) {
      ApiAds::ShowToast(kNotCompleted);
      return;
    }
    FillTwoUnits();
    if (GUI_PurchasePanel* panel = self.get()) panel->ShowNotice(panel->notificationFuelVideo);
  });
}

void GUI_PurchasePanel::FreeCoinsAD() {
  if (!ApiAds::IsRewardReady()) {
    ShowNotice(notificationAdNotAvailable);
    return;
  }
  engine::Ref<GUI_PurchasePanel> self(this);
  // Copied now, since the callback may run when the panel and its freeCoinsReward no longer exist.
  const int reward = freeCoinsReward;
  ApiAds::ShowRewardVideo([self, reward](bool rewarded) {
    if (!rewarded) {
      ApiAds::ShowToast(kNotCompleted);
      return;
    }
    GUI_PurchasePanel* panel = self.get();
    // A live panel pays through its manager; otherwise the silver is added to the profile
    // directly, and only the notice is lost.
    if (panel && panel->silverCoinsManager) {
      panel->silverCoinsManager->IncreaseCoins(reward);
    } else {
      AddToProfileCount("AWARDPOINTS", reward);
    }
    if (panel) panel->ShowNotice(panel->notificationFreeGoldVideo);
  });
}

void GUI_PurchasePanel::FreeCoinsStaticAD() {
  if (staticAdBool) return;
  ShowNotice(notificationAdNotAvailable);
}

void GUI_PurchasePanel::FacebookClick() {
  if (Offline()) return;
  if (creditsScript) creditsScript->FaceBookClick();
}

void GUI_PurchasePanel::TwitterClick() {
  if (Offline()) return;
  if (creditsScript) creditsScript->TwitterClick();
}

void GUI_PurchasePanel::YoutubeClick() {
  if (Offline()) return;
  if (creditsScript) creditsScript->YouTubeClick();
}

void GUI_PurchasePanel::AppAdClick(const PromotedApp& app, const char* installedKey, bool& check) {
  if (Offline()) return;
  // Once the reward has been paid, the button no longer opens the store.
  if (ProfileStore::Contains(installedKey)) return;
  engine::PlatformServices::OpenUrl(app.link);
  // Arms the test that CheckInstalled makes when the game regains focus.
  check = true;
}

void GUI_PurchasePanel::TolmarAdClick() { AppAdClick(tolmar, "TolmarInstalled", _tolmarCheck); }
void GUI_PurchasePanel::BrisenAdClick() { AppAdClick(brisen, "BrisenInstalled", _brisenCheck); }
void GUI_PurchasePanel::OndrelAdClick() { AppAdClick(ondrel, "OndrelInstalled", _ondrelCheck); }

void GUI_PurchasePanel::CheckInstalled(const PromotedApp& app, const char* installedKey,
                                       bool& check) {
  if (!check) return;
  // One test per visit: an app left uninstalled needs another press of its button.
  check = false;
  // A launch intent for the package is taken as proof that the app is installed.
  if (!engine::AppPackages::HasLaunchIntent(app.packageId)) return;
  // A second install of the same app (uninstalled and installed again) pays nothing.
  if (ProfileStore::Contains(installedKey)) return;
  // This key is both the guard against a second payment and what MarkPaid looks for, so the badge
  // disappears on the next Update.
  ProfileStore::WriteInt(installedKey, 1);
  if (silverCoinsManager) {
    silverCoinsManager->IncreaseCoins(kInstallReward);
  } else {
    AddToProfileCount("AWARDPOINTS", kInstallReward);
  }
  ShowNotice(notificationRewardAppInstall);
}

void GUI_PurchasePanel::OnApplicationFocus(bool hasFocus) {
  // Losing focus, as on the way to the store, must not use up the flags; only coming back does.
  if (!hasFocus) return;
  CheckInstalled(brisen, "BrisenInstalled", _brisenCheck);
  CheckInstalled(ondrel, "OndrelInstalled", _ondrelCheck);
  CheckInstalled(tolmar, "TolmarInstalled", _tolmarCheck);
}

void GUI_PurchasePanel::Update() {
  if (staticAdBool) {
    if (_staticTimer >= 0.0f) _staticTimer -= engine::Time::deltaTime;
    // The ring empties as time runs: 60 seconds left of 120 gives 0.5.
    if (circleFillBar) circleFillBar->SetFillAmount(_staticTimer / kStaticAdCooldown);
    if (_staticTimer <= 0.0f) {
      // Rearmed here so that the next cooldown starts from the full 120 seconds.
      _staticTimer = kStaticAdCooldown;
      staticAdBool = false;
    }
  }
  // Refreshed each frame, so a reward paid elsewhere, such as by the credits panel, shows up
  // without a signal.
  if (fuelPriceLabel) fuelPriceLabel->text = std::to_string(fuelPurchasePrice);
  MarkPaid("FacebookLinkClick", facebookReward, facebookLabel, "Claimed");
  MarkPaid("TwitterLinkClick", twitterReward, twitterLabel, "Claimed");
  MarkPaid("YoutubeLinkClick", youtubeReward, youtubeLabel, "Claimed");
  MarkPaid("TolmarInstalled", tolmarInstallReward, tolmarInstallLabel, "Installed");
  MarkPaid("BrisenInstalled", brisenInstallReward, brisenInstallLabel, "Installed");
  MarkPaid("OndrelInstalled", ondrelInstallReward, ondrelInstallLabel, "Installed");
}

}  // namespace game
