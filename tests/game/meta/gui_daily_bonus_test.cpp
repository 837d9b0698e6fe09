// The daily bonus on the hub: which day is due from the time since the last claim, what a
// claim pays (coins through the wallet counters, a car on its day), the end of the calendar,
// stamps a changed clock or culture left unreadable, and the notices' turn on every close.
#include "game/meta/gui_daily_bonus.h"

#include "content/meta/daily_bonus_table.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_position.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_car_selection.h"
#include "game/frontend/gui_top_bar.h"
#include "tests/game/meta/menu_screen_test.h"

using game::GUI_DailyBonus;
using game::ProfileStore;

namespace {

// In seconds, as AddSeconds takes them; AdvanceRealTime is handed the same unit.
constexpr long long kHour = 3600;

// Prepares a profile whose last claim lies a chosen number of hours back, opens the menu and reads
// the calendar off its tick and ring objects. LastClaim has to run before OpenMenu, since the menu
// works from what is stored when it opens. OpenMenu looks the bonus up again and restarts the
// notices count, so neither may be carried over from an earlier opening. Days are counted from 0
// here and in the profile, and from 1 in the texts the player sees.
class DailyBonusTest : public meta_test::MenuScreenTest {
 protected:
  // The culture comes first because stamps are stored as text in its date format; the base set-up
  // and the tests then work with the same one.
  void SetUp() override {
    engine::Culture::SetCurrent("en-US");
    MenuScreenTest::SetUp();
  }
  // Negative seconds give a past stamp. Checking a stored stamp for equality with Stamp(0) relies
  // on the clock still reading the same to the precision of the format.
  static std::string Stamp(long long secondsFromNow) {
    return engine::Culture::Current().FormatDateTime(
        engine::SystemClock::Now().AddSeconds(secondsFromNow));
  }
  // The last claim `hoursAgo` before now, with `day` due next.
  static void LastClaim(long long hoursAgo, int day) {
    // LastClaim(30, 5) writes a stamp 30 * 3600 = 108000 seconds old and makes index 5 due, which
    // the player sees as day 6.
    ProfileStore::WriteString("DailyBonus", Stamp(-hoursAgo * kHour));
    ProfileStore::WriteInt("BonusDay", day);
  }
  // Opens the menu with the notices' switch counted.
  GUI_DailyBonus& OpenMenu() {
    EXPECT_TRUE(h.engine().LoadSceneNow(1));
    bonus = h.FindComponent<GUI_DailyBonus>("DailyBonus");
    EXPECT_NE(bonus, nullptr);
    // The counter and its hook are in place before the first frames run, so a call made while the
    // menu settles is counted too.
    notices = 0;
    bonus->enableNotifications = [this] { ++notices; };
    h.StepSeconds(0.4);
    return *bonus;
  }
  // Which days show ticked, and which one is ringed as due.
  std::vector<int> Ticked() const {
    std::vector<int> days;
    for (int i = 0; i < GUI_DailyBonus::kDays; ++i)
      if (bonus->claimed[static_cast<size_t>(i)]->activeSelf()) days.push_back(i);
    return days;
  }
  int Due() const {
    // Stays -1 when no day is ringed, as right after a claim. The loop goes on past the first ring
    // so that a second one fails the test.
    int due = -1;
    for (int i = 0; i < GUI_DailyBonus::kDays; ++i) {
      if (!bonus->selections[static_cast<size_t>(i)]->activeSelf()) continue;
      EXPECT_EQ(due, -1) << "one day ringed at a time";
      due = i;
    }
    return due;
  }
  // The indices below count, so Days(5) is {0, 1, 2, 3, 4}. Comparing Ticked() with it demands an
  // unbroken run from the first day and no tick after it.
  static std::vector<int> Days(int count) {
    std::vector<int> days;
    for (int i = 0; i < count; ++i) days.push_back(i);
    return days;
  }
  static int Gold() { return ProfileStore::ReadInt("Currency"); }
  static int Silver() { return ProfileStore::ReadInt("AWARDPOINTS"); }
  std::string Text(const char* name) { return h.FindComponent<engine::ui::Label>(name)->text; }

  GUI_DailyBonus* bonus = nullptr;
  int notices = 0;
};

TEST_F(DailyBonusTest, TheTimeSinceTheLastClaimDecidesWhetherAndWhichDayOpens) {
  // The hours give three outcomes: 3 is too early, 30 and 47 offer the stored day, 50 starts over
  // at index 0. Damaged days are pulled to the nearest end of the calendar, 57 to 29 and -3 to 0.
  struct Case {
    const char* what;
    long long hoursAgo;
    int day;
    bool opens;
    int due;  // the day ringed, days before it ticked
  } cases[] = {
      {"a day and a bit later", 30, 5, true, 5},
      {"just under two days", 47, 12, true, 12},
      {"two days or more: from day 1 again", 50, 5, true, 0},
      {"the same day", 3, 5, false, 5},
      {"a damaged day beyond the calendar", 30, 57, true, 29},
      {"a damaged negative day", 30, -3, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new profile for each row keeps one row's stamp and keys out of the next.
    ProfileStore::OpenInMemory();
    LastClaim(c.hoursAgo, c.day);
    OpenMenu();
    EXPECT_EQ(bonus->rewardTime, c.opens);
    EXPECT_EQ(Shown("DailyBonus"), c.opens);
    EXPECT_EQ(notices, c.opens ? 0 : 1) << "the notices wait for an open bonus";
    EXPECT_EQ(Due(), c.due);
    EXPECT_EQ(Ticked(), Days(c.due));
    // The top bar's flag goes with the bonus: true while it is open and, as later tests check,
    // false again once it closes.
    EXPECT_EQ(h.FindComponent<game::GUI_TopBar>("TopBar")->purchaseButtons, c.opens);
    // Expected on the row that stays closed as well, so this badge does not depend on the
    // calendar's day being due.
    EXPECT_TRUE(h.Find("DailyBonusButtonBadge")->activeSelf()) << "the wheel has never turned";
    if (c.opens) {
      EXPECT_EQ(Text("DailyBonusClaimLabel"), "CLAIM DAY " + std::to_string(c.due + 1));
    } else {
      // The one closed row claimed 3 hours ago, which leaves 24 - 3 = 21 hours; the frames stepped
      // since do not show in the countdown.
      EXPECT_EQ(Text("DailyBonusWait"), "NEXT BONUS IN 21 : 00 : 00");
    }
  }
}

TEST_F(DailyBonusTest, AClaimPaysTheDayOnceThroughTheCountersAndMovesTheCalendarOn) {
  const content::DailyBonusTable& table = content::DailyBonusTable::Current();
  ProfileStore::WriteInt("Currency", 1000);
  ProfileStore::WriteInt("AWARDPOINTS", 10);
  LastClaim(30, 5);
  OpenMenu();
  Tap("DailyBonusClaim");
  EXPECT_EQ(Gold(), 1000 + table.gold[5]);
  EXPECT_EQ(Silver(), 10 + table.silver[5]);
  EXPECT_EQ(ProfileStore::ReadInt("BonusDay"), 6);
  EXPECT_EQ(ProfileStore::ReadString("DailyBonus"), Stamp(0));
  // Indices 0 to 5 are ticked. Index 6 is stored as next but gets no ring yet, because the claim
  // leaves no day due.
  EXPECT_EQ(Ticked(), Days(6));
  EXPECT_EQ(Due(), -1);
  EXPECT_EQ(Alpha("DailyBonusNotice"), 1.0f);
  EXPECT_EQ(Text("DailyBonusNoticeTitle"), "DAY 6 BONUS!");
  // Reached again (a key, a stale button) it pays nothing more.
  bonus->ClaimButton();
  EXPECT_EQ(Gold(), 1000 + table.gold[5]);
  EXPECT_EQ(ProfileStore::ReadInt("BonusDay"), 6);
  // Gives the two counters time to run up to their final amounts before their texts are read. Gold
  // is grouped by the culture, so 1000 and above gets a separator in en-US; silver is a plain
  // number.
  h.StepSeconds(2.0);
  EXPECT_EQ(h.FindComponent<game::CoinsManager>("CoinsManager")->shownText(),
            engine::Culture::Current().Format(1000 + table.gold[5], "N0"));
  EXPECT_EQ(h.FindComponent<game::CoinsManagerSilver>("CoinsManagerSilver")->shownText(),
            std::to_string(10 + table.silver[5]));
  // The notice's OK closes the bonus and lets the notices through.
  TapAndSettle("DailyBonusNoticeOK");
  EXPECT_TRUE(Hidden("DailyBonus"));
  EXPECT_EQ(Alpha("DailyBonusNotice"), 0.0f);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(h.FindComponent<game::GUI_TopBar>("TopBar")->purchaseButtons);
  // The next start the same day keeps it closed.
  OpenMenu();
  EXPECT_FALSE(bonus->rewardTime);
  // On a fresh opening the ring marks the coming day even though rewardTime is false, so a ring
  // alone does not mean the day can be claimed.
  EXPECT_EQ(Due(), 6);
}

TEST_F(DailyBonusTest, CarDaysGiveTheirCarAndNoCoinsAndDayThirtyEndsTheCalendar) {
  // The day is an index, so 29 is day thirty. The car's name doubles as the profile key that holds
  // 1 once it is owned.
  struct Case {
    int day;
    const char* car;
  } cases[] = {{8, "Mustang"}, {20, "Corvette"}, {29, "Sports"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car);
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("Currency", 500);
    LastClaim(30, c.day);
    OpenMenu();
    Tap("DailyBonusClaim");
    EXPECT_EQ(ProfileStore::ReadInt(c.car), 1);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Silver(), 0);
    EXPECT_EQ(ProfileStore::ReadInt("BonusComplete"), c.day == 29 ? 1 : 0);
    // 8 moves on to 9 and 20 to 21, but 29 stays 29. The end is recorded in BonusComplete, not by
    // a day beyond the calendar.
    EXPECT_EQ(ProfileStore::ReadInt("BonusDay"), c.day == 29 ? 29 : c.day + 1)
        << "day thirty stays where it was";
  }
  // Finished: it never opens by itself again, whatever the time, and shows every day claimed.
  LastClaim(30, 29);
  // The stamp is 30 hours old, which would open index 29 as usual; this flag is what holds it
  // back.
  ProfileStore::WriteInt("BonusComplete", 1);
  OpenMenu();
  EXPECT_FALSE(bonus->rewardTime);
  EXPECT_TRUE(Hidden("DailyBonus"));
  // Thirty ticks, one more than an unclaimed index 29 shows, where 0 to 28 are ticked.
  EXPECT_EQ(Ticked(), Days(30));
  EXPECT_EQ(notices, 1) << "the notices are not held back for good";
  // The hub's button still opens a finished calendar, with the claim button gone and the waiting
  // line telling why.
  TapAndSettle("DailyBonusButton");
  EXPECT_FALSE(h.Find("DailyBonusClaim")->activeSelf());
  EXPECT_EQ(Text("DailyBonusWait"), "ALL 30 DAYS COLLECTED");
}

TEST_F(DailyBonusTest, ACarWonShowsInTheGarageAsOwnedAndDrivesAtOnce) {
  // Index 8 is the day that gives the Mustang, the car at position 3 of the garage.
  LastClaim(30, 8);
  OpenMenu();
  // The player looked at the locked car before taking the bonus.
  PressKey("Escape");
  h.StepSeconds(0.4);
  TapAndSettle("GarageButton");
  auto* garage = h.Find("CarSelectionPanel")->GetComponentInChildren<game::GUI_CarSelection>();
  ASSERT_NE(garage, nullptr);
  for (int i = 0; i < 3; ++i) TapAndSettle("NextCarButton");
  ASSERT_EQ(garage->counter, 3);
  // Seeing the car locked first matters: the garage has already drawn it as unowned, so the later
  // "Select" at the same position shows that it is read again after the win.
  EXPECT_EQ(Text("CarUnlockLabel"), "Buy");
  PressKey("Escape");
  h.StepSeconds(0.4);
  TapAndSettle("DailyBonusButton");
  Tap("DailyBonusClaim");
  // The notice names the car by its display name, not by its profile key.
  EXPECT_NE(Text("DailyBonusNoticeLine").find("Brumby Stallion V8"), std::string::npos);
  TapAndSettle("DailyBonusNoticeOK");
  TapAndSettle("GarageButton");
  EXPECT_EQ(garage->counter, 3);
  EXPECT_EQ(Text("CarUnlockLabel"), "Select");
  EXPECT_FALSE(garage->purchasePrices[3]->activeSelf()) << "no price tag on an owned car";
  TapAndSettle("SelectButton");
  EXPECT_EQ(ProfileStore::ReadInt("SELECTEDCAR"), 3);
  EXPECT_TRUE(Shown("ModeSelection"));
}

TEST_F(DailyBonusTest, AMenuLeftOpenIntoTheNextDayMakesItClaimableWithoutOpeningItself) {
  const content::DailyBonusTable& table = content::DailyBonusTable::Current();
  LastClaim(3, 4);
  OpenMenu();
  ASSERT_FALSE(bonus->rewardTime);
  // 3 + 22 = 25 hours since the claim: past the 24 hour wait and short of the two days that would
  // send the calendar back to the start.
  h.AdvanceRealTime(22 * kHour);
  // A few frames for the open menu to notice the time; the scene is not loaded again.
  h.StepSeconds(0.2);
  EXPECT_TRUE(bonus->rewardTime);
  EXPECT_TRUE(Hidden("DailyBonus")) << "nothing opens over what the player is doing";
  EXPECT_EQ(Due(), 4);
  TapAndSettle("DailyBonusButton");
  Tap("DailyBonusClaim");
  // No balance was written in this test, so the whole amount is the reward of index 4.
  EXPECT_EQ(Gold(), table.gold[4]);
  EXPECT_EQ(ProfileStore::ReadInt("BonusDay"), 5);
}

TEST_F(DailyBonusTest, TheBackKeyClosesTheBonusAsItsOwnCloseDoes) {
  LastClaim(30, 2);
  OpenMenu();
  ASSERT_TRUE(Shown("DailyBonus"));
  PressKey("Escape");
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("DailyBonus"));
  // The menu is opened once in this test, so the count runs on: one more for each close of the
  // bonus, 1 here and 3 at the end.
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(h.FindComponent<game::GUI_TopBar>("TopBar")->purchaseButtons);
  // Reopened from the hub, the day is still there to claim, and its BACK button closes it too.
  TapAndSettle("DailyBonusButton");
  EXPECT_TRUE(bonus->rewardTime);
  TapAndSettle("DailyBonusBack");
  EXPECT_TRUE(Hidden("DailyBonus"));
  EXPECT_EQ(notices, 2);
  // Over the calendar, the back key first puts away the wheel, then the free-gift sheet.
  TapAndSettle("DailyBonusButton");
  TapAndSettle("FreeGiftOpenButton");
  TapAndSettle("FreeGiftButton");
  ASSERT_TRUE(Shown("SpinWheelPanel"));
  PressKey("Escape");
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("SpinWheelPanel"));
  EXPECT_TRUE(Shown("DailyBonus"));
  TapAndSettle("FreeGiftOpenButton");
  PressKey("Escape");
  h.StepSeconds(0.4);
  // The sheet slides instead of fading, so its position tween tells whether it is away: factor 0
  // is the start of the slide.
  EXPECT_EQ(h.FindComponent<engine::ui::TweenPosition>("FreeGiftPanel")->factor(), 0.0f);
  EXPECT_TRUE(Shown("DailyBonus"));
  // Still 2, because the last two presses of the back key were used up by the layers above the
  // calendar and did not close it.
  EXPECT_EQ(notices, 2);
  PressKey("Escape");
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("DailyBonus"));
  EXPECT_EQ(notices, 3);
}

TEST_F(DailyBonusTest, AStampTheClockCannotUseCountsAsNowAndPaysNothing) {
  // The table is built once while the clock moves on 25 hours in each pass. By its turn the second
  // row's stamp is 30 - 25 = 5 hours ahead, still in the future as the row needs; a longer step
  // below would need a later stamp here.
  struct Case {
    const char* what;
    std::string stamp;
  } cases[] = {
      {"another culture's text", "31.02.2026 25:61"},
      {"a clock set back by a day", Stamp(30 * kHour)},
      {"no stamp at all", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileStore::OpenInMemory();
    // For the last row the key is left unwritten altogether.
    if (!c.stamp.empty()) ProfileStore::WriteString("DailyBonus", c.stamp);
    ProfileStore::WriteInt("BonusDay", 4);
    OpenMenu();
    EXPECT_FALSE(bonus->rewardTime);
    EXPECT_TRUE(Hidden("DailyBonus"));
    EXPECT_EQ(ProfileStore::ReadString("DailyBonus"), Stamp(0)) << "rewritten as now";
    EXPECT_EQ(notices, 1);
    // Called directly, since the panel is hidden and has no button to tap; the method itself has
    // to refuse a claim that is not due.
    bonus->ClaimButton();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(ProfileStore::ReadInt("BonusDay"), 4);
    // A day on, the bonus is due as usual.
    h.AdvanceRealTime(25 * kHour);
    // 25 hours after the rewritten stamp lies between one day and two, so index 4 is kept and not
    // started over.
    OpenMenu();
    EXPECT_TRUE(bonus->rewardTime);
    EXPECT_EQ(Due(), 4);
  }
}

}  // namespace
