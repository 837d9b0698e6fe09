#include "game/frontend/gui_mode_selection.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/core/wallet_counter.h"

namespace game {
namespace {

constexpr int kEndless = 1;
constexpr int kFreeMode = 6;

void Show(engine::GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Show(engine::ui::Widget* panel, bool shown) {
  if (panel) panel->alpha = shown ? 1.0f : 0.0f;
}
bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

std::string Price(int value) { return engine::Culture::Current().Format(value, "N0"); }

void SetText(engine::ui::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

template <class T>
T* At(const std::vector<T*>& list, size_t index) {
  return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void GUI_ModeSelection::Start() {
  // 1, 2. Back from a completed challenge or a won race: straight to the board it came from.
  if (ProfileStore::ReadInt("ChallengesNext") == 1) {
    ProfileStore::WriteInt("ChallengesNext", 0);
    SelectChallenges();
  }
  if (ProfileStore::ReadInt("RacingNext") == 1) {
    ProfileStore::WriteInt("RacingNext", 0);
    SelectRacing();
  }
  // 3. The free-mode wait is counted only once a free run has been started.
  if (ProfileStore::Contains("FreeModeTime")) {
    InvokeRepeating(
        "StartTimer", [this] { StartTimer(); }, 0.1f, 1.0f);
  } else {
    Show(freeModeTimerContainer, false);
  }
}

void GUI_ModeSelection::Update() {
  // 1. The tags' prices.
  const int gold[] = {challengesPrice, policeChasePrice, racingPrice, timeTrailPrice};
  const int silver[] = {challengesPriceSilver, policeChasePriceSilver, racingPriceSilver,
                        timeTrailPriceSilver};
  for (size_t i = 1; i <= 3; ++i) {
    SetText(At(priceLabels, i), Price(gold[i]));
    SetText(At(priceLabelsSilver, i), Price(silver[i]));
  }
  // 2. A bought mode shows no price. Challenges are open from the first launch, so their tag
  //    goes the same way rather than only when bought here.
  const char* unlockKeys[] = {"ChallengeModeUnlock", "PoliceChaseModeUnlock", "RacingModeUnlock",
                              "TimeTrailModeUnlock"};
  for (size_t i = 0; i <= 3; ++i) {
    if (ProfileStore::ReadInt(unlockKeys[i]) == 1) Show(At(prices, i), false);
  }
  // 3. A notice on each locked mode the player can afford now.
  const int iconModes[] = {0, 4, 5, 3};  // icon 1 racing, 2 time trial, 3 police chase
  for (size_t icon = 1; icon <= 3; ++icon) {
    PaidMode mode{};
    FindPaidMode(iconModes[icon], mode);
    bool locked = ProfileStore::ReadInt(mode.unlockKey) != 1;
    Show(At(notificationIcons, icon), locked && CanAfford(mode));
  }
  // 4. The hub's quick-start button sums them up.
  bool any = false;
  for (engine::GameObject* icon : notificationIcons) any = any || Shown(icon);
  Show(notificationIconQuickStart, any);
  // The mode chosen last stands out.
  int chosen = ProfileStore::ReadInt("GameMode");
  for (size_t i = 0; i < selections.size(); ++i)
    Show(selections[i], static_cast<int>(i) + 1 == chosen);
}

void GUI_ModeSelection::SelectEndless() {
  ProfileStore::WriteInt("GameMode", kEndless);
  GoTo(envSelectionPanel);
}

void GUI_ModeSelection::SelectFreeMode() {
  if (ProfileStore::ReadInt("FreeModeUnlock") != 1) return;  // the countdown says how long
  ProfileStore::WriteInt("GameMode", kFreeMode);
  GoTo(envSelectionPanel);
}

void GUI_ModeSelection::SelectPaidMode(int gameMode) {
  PaidMode mode{};
  if (!FindPaidMode(gameMode, mode)) return;
  // 1. The confirmation's prices.
  SetText(costLabel, Price(mode.gold));
  SetText(costLabelSilver, Price(mode.silver));
  // 2. Written even while locked: the purchase reads it.
  ProfileStore::WriteInt("GameMode", mode.gameMode);
  // 3. Locked: ask first.
  if (ProfileStore::ReadInt(mode.unlockKey) != 1) {
    Show(confirmPurchasePanel, true);
    return;
  }
  // 4.
  GoTo(mode.next);
}

void GUI_ModeSelection::ConfirmButton() {
  PaidMode mode{};
  if (!FindPaidMode(ProfileStore::ReadInt("GameMode"), mode)) return;
  // 1. Both balances must cover their price; otherwise nothing is paid.
  if (!CanAfford(mode)) {
    Show(confirmPurchasePanel, false);
    Show(resourcesPanel, true);
    return;
  }
  // 2. Pay both.
  if (goldCoinsManager) goldCoinsManager->DecreaseCoins(mode.gold);
  if (silverCoinsManager) silverCoinsManager->DecreaseCoins(mode.silver);
  // 3. The mode is the player's for good.
  ProfileStore::WriteInt(mode.unlockKey, 1);
  Show(At(prices, static_cast<size_t>(mode.priceTag)), false);
  Show(confirmPurchasePanel, false);
  // 4. On to the mode's next screen.
  ProfileStore::WriteInt("GameMode", mode.gameMode);
  GoTo(mode.next);
  // 5.
  ProfileStore::WriteInt("UnlockedModesCounter", ProfileStore::ReadInt("UnlockedModesCounter") + 1);
}

void GUI_ModeSelection::CancelButton() { Show(confirmPurchasePanel, false); }
void GUI_ModeSelection::UnlockButton() { Show(confirmPurchasePanel, false); }

void GUI_ModeSelection::Resources() {
  Show(resourcesPanel, false);
  if (purchasePanel) purchasePanel->PlayForward();
}

void GUI_ModeSelection::CancelResources() { Show(resourcesPanel, false); }

void GUI_ModeSelection::StartTimer() {
  const engine::Culture& culture = engine::Culture::Current();
  engine::DateTime now = engine::SystemClock::Now();
  std::string stored = ProfileStore::ReadString("FreeModeTime");
  auto startedAt = culture.ParseDateTime(stored);
  if (!startedAt) {
    // A stamp this culture cannot read (the regional format changed) would keep free mode
    // locked for good: the wait counts as over, and a readable stamp replaces it.
    engine::Log::Warn("free mode: unreadable FreeModeTime '", stored, "'; the mode is open again");
    ProfileStore::WriteString(
        "FreeModeTime",
        culture.FormatDateTime(now.AddSeconds(-static_cast<long long>(kFreeModeWaitSeconds))));
    ProfileStore::WriteInt("FreeModeUnlock", 1);
    Show(freeModeTimerContainer, false);
    return;
  }
  long long elapsed = now - *startedAt;
  if (elapsed < 0) {
    // A clock set back: the free run counts as started now, so the wait never shows more than
    // its ten minutes.
    engine::Log::Warn("free mode: FreeModeTime '", stored,
                      "' lies ahead of the clock; counted from now");
    ProfileStore::WriteString("FreeModeTime", culture.FormatDateTime(now));
    elapsed = 0;
  }
  if (elapsed >= kFreeModeWaitSeconds) {
    ProfileStore::WriteInt("FreeModeUnlock", 1);
    Show(freeModeTimerContainer, false);
    return;
  }
  Show(freeModeTimerContainer, true);
  char text[24];
  std::snprintf(text, sizeof text, "%02lld : %02lld", 9 - elapsed / 60, 59 - elapsed % 60);
  SetText(freeModeTimer, text);
}

bool GUI_ModeSelection::FindPaidMode(int gameMode, PaidMode& out) const {
  switch (gameMode) {
    case 2:
      out = {2, "ChallengeModeUnlock", 0, challengesPrice, challengesPriceSilver, challengesPanel};
      return true;
    case 3:
      out = {3,
             "PoliceChaseModeUnlock",
             1,
             policeChasePrice,
             policeChasePriceSilver,
             envSelectionPanel};
      return true;
    case 4:
      out = {4, "RacingModeUnlock", 2, racingPrice, racingPriceSilver, racingPanel};
      return true;
    case 5:
      out = {5, "TimeTrailModeUnlock", 3, timeTrailPrice, timeTrailPriceSilver, envSelectionPanel};
      return true;
    default:
      return false;
  }
}

void GUI_ModeSelection::GoTo(engine::ui::TweenAlpha* next) {
  if (thisPanel) thisPanel->PlayReverse();
  if (next) next->PlayForward();
}

bool GUI_ModeSelection::CanAfford(const PaidMode& mode) const {
  return ProfileStore::ReadInt("Currency") >= mode.gold &&
         ProfileStore::ReadInt("AWARDPOINTS") >= mode.silver;
}

}  // namespace game
