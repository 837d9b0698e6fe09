#pragma once
// The daily bonus: a thirty-day calendar of prizes. When the main menu starts a day after the
// last claim, the bonus panel opens by itself on the day that is due; the player claims gold
// and silver on most days and a car on days 9, 21 and 30. Coming back two days or more after
// the last claim starts the calendar again from day 1; claiming day 30 ends it for good.
//
// The menu's notices wait for the bonus: `enableNotifications` is called once the bonus has
// been dealt with, that is when no bonus is due at start and on every close of the panel
// (its close button, the notice's OK or the back key, which the hub routes to
// CloseNotification).
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class CoinsManager;
class CoinsManagerSilver;
class GUI_TopBar;

class GUI_DailyBonus : public engine::Component {
 public:
  static constexpr int kDays = 30;
  static constexpr const char* kStampKey = "DailyBonus";
  static constexpr const char* kDayKey = "BonusDay";
  static constexpr const char* kCompleteKey = "BonusComplete";
  static constexpr long long kSecondsPerDay = 24 * 60 * 60;

  // The coins of one calendar day.
  struct Reward {
    int gold = 0;
    int silver = 0;
  };

  // Scene settings.
  CoinsManager* goldCoinsManager = nullptr;
  CoinsManagerSilver* silverCoinsManager = nullptr;
  engine::ui::Widget* rewardNotification = nullptr;  // alpha 1: the prize was claimed
  std::array<Reward, kDays> rewards{};
  std::array<engine::GameObject*, kDays> selections{};  // the highlight of the day that is due
  std::array<engine::GameObject*, kDays> claimed{};     // the tick of each claimed day
  engine::ui::TweenAlpha* thispanel = nullptr;
  GUI_TopBar* topbarScript = nullptr;
  // The notification centre's switch (see above).
  std::function<void()> enableNotifications;
  // Told of a car won on a car day, by its ownership key, so the garage shows it owned.
  std::function<void(const std::string&)> onCarWon;

  // A bonus is due and may be claimed now.
  bool rewardTime = false;

  void Start() override;

  // Runs once at start: opens the panel when a bonus is due.
  void DayCheck();
  // For a menu left open past the day: makes the next day due (and claimable from the hub's
  // button) without opening the panel over whatever the player is doing.
  void CheckWhileOpen();
  // Button handlers.
  void ClaimButton();
  void CloseNotification();

  // The day that is due next, 0..29 (a damaged profile's value is kept in range).
  static int BonusDay();
  static bool Complete();
  // The car a calendar day gives ("Mustang" on day 9, index 8; "Corvette" on day 21; "Sports"
  // on day 30), or nullptr on a coin day.
  static const char* CarOfDay(int index);

 private:
  // Whole days since the last claim; a missing or broken stamp is mended and counts as now.
  static long long DaysSinceClaim();
  // A day is due: a gap of two days or more starts the calendar again.
  void MakeDue(long long days);
  void ShowCalendar(int day);
  void NotificationsMayShow();
};

}  // namespace game
