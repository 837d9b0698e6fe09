#include "game/frontend/gui_env_selection.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"
#include "game/core/wallet_counter.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/menu_state.h"

namespace game {
namespace {

constexpr int kFreeMode = 6;

void Show(engine::GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Show(engine::ui::Widget* panel, bool shown) {
  if (panel) panel->alpha = shown ? 1.0f : 0.0f;
}

std::string Now() { return engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()); }

}  // namespace

void GUI_EnvSelection::Start() {
  ProfileStore::WriteInt("ENV1", 1);
  RefreshIcons();
}

void GUI_EnvSelection::Update() {
  // 1. A notice on environment 2 while it is locked and affordable.
  Show(notificationLocation02, ProfileStore::ReadInt("ENV2") != 1 &&
                                   ProfileStore::ReadInt("Currency") >= price_Env02_Gold &&
                                   ProfileStore::ReadInt("AWARDPOINTS") >= price_Env02_Silver);
  // 2. A free run pays nothing.
  Show(rewardsContainer, ProfileStore::ReadInt("GameMode") != kFreeMode);
}

void GUI_EnvSelection::RefreshIcons() {
  if (ProfileStore::Contains("ENV2") && !unlockButtons.empty()) Show(unlockButtons[0], false);
}

void GUI_EnvSelection::SelectEnv01() {
  if (ProfileStore::ReadInt("ENV1") == 1) {
    counter = kEnvironment1;
    ShowChoice(counter);
    Show(continueButtonEnv, true);
  } else {
    Show(continueButtonEnv, false);
  }
}

void GUI_EnvSelection::SelectEnv02() {
  if (ProfileStore::ReadInt("ENV2") == 1) {
    counter = kEnvironment2;
    ShowChoice(counter);
    Show(continueButtonEnv, true);
  } else {
    Show(continueButtonEnv, false);
  }
}

void GUI_EnvSelection::UnlockButton02() {
  unlockCounter = 1;
  Show(confirmPanel, true);
  const engine::Culture& culture = engine::Culture::Current();
  if (uCCPGold) uCCPGold->text = culture.Format(price_Env02_Gold, "N0");
  if (uCCPSilver) uCCPSilver->text = culture.Format(price_Env02_Silver, "N0");
}

void GUI_EnvSelection::ConfirmPanelConfirmButton() {
  // 1. The price of the environment asked about.
  unlockCostsGold[0] = price_Env02_Gold;
  unlockCostsSilver[0] = price_Env02_Silver;
  if (unlockCounter < 1 || unlockCounter > static_cast<int>(unlockCostsGold.size())) return;
  int gold = unlockCostsGold[static_cast<size_t>(unlockCounter - 1)];
  int silver = unlockCostsSilver[static_cast<size_t>(unlockCounter - 1)];
  // 3. Short of either coin: say so; the confirmation stays open behind and nothing is paid.
  if (ProfileStore::ReadInt("Currency") < gold || ProfileStore::ReadInt("AWARDPOINTS") < silver) {
    Show(resourcesPanel, true);
    return;
  }
  // 2. Pay both and keep the environment for good; it is chosen at once.
  if (goldCoinsManager) goldCoinsManager->DecreaseCoins(gold);
  if (silverCoinsManager) silverCoinsManager->DecreaseCoins(silver);
  ProfileStore::WriteInt("ENV" + std::to_string(unlockCounter + 1), 1);
  Show(confirmPanel, false);
  RefreshIcons();
  ProfileStore::WriteInt("UnlockedEnvsCounter", ProfileStore::ReadInt("UnlockedEnvsCounter") + 1);
  if (unlockCounter == 1) SelectEnv02();
}

void GUI_EnvSelection::ConfirmPanelCancelButton() { Show(confirmPanel, false); }

void GUI_EnvSelection::ResourcesOkButton() {
  if (purchasePanel) purchasePanel->PlayForward();
  Show(resourcesPanel, false);
}

void GUI_EnvSelection::ResourcesCancelButton() { Show(resourcesPanel, false); }

void GUI_EnvSelection::ContinueButtonEnvSelect() {
  // One visit starts one run: the load is half a second away and a second press would spend
  // fuel again and start a second load.
  if (runStarted_) return;
  // Only the two highways can be driven; with none chosen the run would load the first scene
  // of the game.
  if (counter != kEnvironment1 && counter != kEnvironment2) {
    engine::Log::Warn("environment selection: no highway chosen (", counter, "); no run starts");
    return;
  }
  int fuel = ProfileStore::ReadInt("FUEL");
  if (fuel <= 0) {
    // An empty tank: the shop's fuel offers instead of the run.
    if (topBarScript) topBarScript->ShowFuelPanel();
  } else {
    runStarted_ = true;
    for (engine::ui::Selectable* control : startControls)
      if (control) control->interactable = false;
    // The refill clock starts when the tank leaves full.
    if (fuel == kFullTank) ProfileStore::WriteString("FuelTime", Now());
    // Free mode locks for ten minutes from this start.
    if (ProfileStore::ReadInt("GameMode") == kFreeMode) {
      ProfileStore::WriteString("FreeModeTime", Now());
      ProfileStore::WriteInt("FreeModeUnlock", 0);
    }
    ProfileStore::WriteInt("FUEL", fuel - 1);
    TheMenu().leveltoload = counter;
    StartCoroutine(LoadLevel());
    if (fuelAnimation) fuelAnimation->Play(kFuelAnimationClip);
    ProfileStore::WriteInt("SelectedModeIndex", 1);
  }
  // Both ways the player pressed continue: an interstitial and the banner.
  ApiAds::ShowInterstitialAds();
  ApiAds::ShowBanner();
}

engine::Routine GUI_EnvSelection::LoadLevel() {
  co_await engine::Wait(0.5f);
  engine::SceneManager::LoadScene(kLoadingScene);
}

void GUI_EnvSelection::ShowChoice(int chosen) {
  for (size_t i = 0; i < selections.size(); ++i)
    Show(selections[i], static_cast<int>(i) + kEnvironment1 == chosen);
}

}  // namespace game
