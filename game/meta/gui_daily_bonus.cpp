#include "game/meta/gui_daily_bonus.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/stored_moment.h"

namespace game {
namespace {

constexpr int kLastDay = GUI_DailyBonus::kDays - 1;

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetAlpha(engine::ui::Widget* widget, float alpha) {
  if (widget) widget->alpha = alpha;
}

}  // namespace

int GUI_DailyBonus::BonusDay() { return std::clamp(ProfileStore::ReadInt(kDayKey), 0, kLastDay); }

bool GUI_DailyBonus::Complete() { return ProfileStore::ReadInt(kCompleteKey) == 1; }

const char* GUI_DailyBonus::CarOfDay(int index) {
  switch (index) {
    case 8:
      return "Mustang";
    case 20:
      return "Corvette";
    case kLastDay:
      return "Sports";
    default:
      return nullptr;
  }
}

void GUI_DailyBonus::Start() { DayCheck(); }

void GUI_DailyBonus::DayCheck() {
  // 1. A finished calendar never opens again; it shows every day claimed.
  if (Complete()) {
    for (engine::GameObject* tick : claimed) Show(tick, true);
    NotificationsMayShow();
    return;
  }
  // 2., 3. Whole days since the last claim.
  const long long days = DaysSinceClaim();
  if (days >= 1) {
    MakeDue(days);
    if (thispanel) thispanel->PlayForward();
    if (topbarScript) topbarScript->purchaseButtons = true;
  } else {
    NotificationsMayShow();
  }
  // 4.
  ShowCalendar(BonusDay());
}

void GUI_DailyBonus::CheckWhileOpen() {
  if (rewardTime || Complete()) return;
  const long long days = DaysSinceClaim();
  if (days < 1) return;
  MakeDue(days);
  ShowCalendar(BonusDay());
}

long long GUI_DailyBonus::DaysSinceClaim() {
  const auto elapsed = StoredMoment::SecondsSince(kStampKey, "daily bonus");
  // Without a stamp (a profile that lost it) the first day is due a day from now, rather than
  // never.
  if (!elapsed) StoredMoment::StampNow(kStampKey);
  return elapsed.value_or(0) / kSecondsPerDay;
}

void GUI_DailyBonus::MakeDue(long long days) {
  rewardTime = true;
  if (days > 1) ProfileStore::WriteInt(kDayKey, 0);
}

// The due day ringed and the days before it ticked, every other day plain.
void GUI_DailyBonus::ShowCalendar(int day) {
  for (int i = 0; i < kDays; ++i) {
    Show(selections[static_cast<size_t>(i)], i == day);
    Show(claimed[static_cast<size_t>(i)], i < day);
  }
}

void GUI_DailyBonus::ClaimButton() {
  // 1.
  if (!rewardTime) return;
  // 2.
  StoredMoment::StampNow(kStampKey);
  // 3. A car day pays the car and no coins.
  const int k = BonusDay();
  if (const char* car = CarOfDay(k)) {
    ProfileStore::WriteInt(car, 1);
    if (onCarWon) onCarWon(car);
  } else {
    const Reward& reward = rewards[static_cast<size_t>(k)];
    if (goldCoinsManager) {
      goldCoinsManager->IncreaseCoins(reward.gold);
    } else {
      ProfileStore::WriteInt(CoinsManager::kBalanceKey,
                             ProfileStore::ReadInt(CoinsManager::kBalanceKey) + reward.gold);
    }
    if (silverCoinsManager) {
      silverCoinsManager->IncreaseCoins(reward.silver);
    } else {
      ProfileStore::WriteInt(
          CoinsManagerSilver::kBalanceKey,
          ProfileStore::ReadInt(CoinsManagerSilver::kBalanceKey) + reward.silver);
    }
  }
  // 4.
  Show(selections[static_cast<size_t>(k)], false);
  Show(claimed[static_cast<size_t>(k)], true);
  rewardTime = false;
  // 5.
  if (k == kLastDay) {
    ProfileStore::WriteInt(kCompleteKey, 1);
  } else {
    ProfileStore::WriteInt(kDayKey, k + 1);
  }
  // 6.
  SetAlpha(rewardNotification, 1.0f);
}

// Every way out of the panel comes here, so the notices always get their turn and the top bar
// gives its settings button back.
void GUI_DailyBonus::CloseNotification() {
  if (thispanel) thispanel->PlayReverse();
  NotificationsMayShow();
  SetAlpha(rewardNotification, 0.0f);
  if (topbarScript) topbarScript->purchaseButtons = false;
}

void GUI_DailyBonus::NotificationsMayShow() {
  if (enableNotifications) enableNotifications();
}

}  // namespace game
