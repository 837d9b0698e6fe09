// The purchase hints over the results screen of a real gameplay scene: when each holds, which
// notices a run shows, and where the hints' buttons lead.
#include <gtest/gtest.h>

#include "content/menu/notice_settings.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/frontend/gui_notifications.h"
#include "tests/game/results/results_fixture.h"

namespace {

using game::ProfileStore;

// Builds on the results fixture, so the helpers look objects up by name in the scene that is
// loaded at the time of the call. They are of use only after StartRun has loaded the gameplay
// scene.
class PurchaseHintsTest : public results_test::ResultsTest {
 protected:
  // StartRun loads the scene afresh, so a pointer from here belongs to the run it was fetched in;
  // fetch it again after the next StartRun.
  game::GUI_Notifications* Hints() {
    return h.FindComponent<game::GUI_Notifications>("PurchaseHintsPanel");
  }
  // A missing widget records a failure but does not stop the test; the -1 it then returns matches
  // neither the shown value of 1 nor the hidden value of 0.
  float Alpha(const char* name) {
    auto* w = h.FindComponent<engine::ui::Widget>(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? w->alpha : -1.0f;
  }
  // Overwrites both balances instead of adding to them, so a case does not depend on what an
  // earlier run paid out.
  void Wallets(int gold, int silver) {
    ProfileStore::WriteInt("Currency", gold);
    ProfileStore::WriteInt("AWARDPOINTS", silver);
  }
  // Prices and item keys come from the loaded settings, so the cases hold for whatever prices the
  // content sets. These are references, and the case loop below relies on that when it compares
  // addresses.
  const content::PurchaseHint& car = content::NoticeSettings::Current().car;
  const content::PurchaseHint& mode = content::NoticeSettings::Current().mode;
};

TEST_F(PurchaseHintsTest, AHintHoldsWhileItsItemIsAffordableUnownedAndUnanswered) {
  StartRun(1);
  game::GUI_Notifications* hints = Hints();
  ASSERT_NE(hints, nullptr);
  // The short amounts are taken off the item's price: 0 and 0 leave exactly the price, which must
  // be enough, while 1 and 0 leave one gold too few with the silver still covered.
  struct Case {
    const char* what;
    const content::PurchaseHint* item;
    const char* answeredKey;
    int goldShort, silverShort;
    bool owned, answered, holds;
  } cases[] = {
      {"car: both prices covered", &car, "NotificationInteractCar", 0, 0, false, false, true},
      {"car: owned, whatever the balances", &car, "NotificationInteractCar", 0, 0, true, false,
       false},
      {"car: answered before", &car, "NotificationInteractCar", 0, 0, false, true, false},
      {"car: one gold short", &car, "NotificationInteractCar", 1, 0, false, false, false},
      {"car: one silver short", &car, "NotificationInteractCar", 0, 1, false, false, false},
      {"mode: both prices covered", &mode, "NotificationInteractMode", 0, 0, false, false, true},
      {"mode: unlocked", &mode, "NotificationInteractMode", 0, 0, true, false, false},
      {"mode: one gold short", &mode, "NotificationInteractMode", 1, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store keeps its values from row to row, so both answers and both items are cleared
    // first. Otherwise the "owned" row would leave the car owned and the "answered before" row
    // would fail to test the answer alone.
    for (const char* k : {"NotificationInteractCar", "NotificationInteractMode"})
      ProfileStore::WriteInt(k, 0);
    ProfileStore::WriteInt(car.itemName, 0);
    ProfileStore::WriteInt(mode.itemName, 0);
    Wallets(c.item->gold - c.goldShort, c.item->silver - c.silverShort);
    ProfileStore::WriteInt(c.item->itemName, c.owned ? 1 : 0);
    ProfileStore::WriteInt(c.answeredKey, c.answered ? 1 : 0);
    // The row's item is told apart by address, not by its contents, and that picks which of the
    // two checks runs.
    bool holds = c.item == &car ? hints->CheckForCars() : hints->CheckForLocations();
    EXPECT_EQ(holds, c.holds);
  }
  // With the price list empty, the huge balances (1 << 30 is 1,073,741,824, which still fits a
  // 32-bit int) and the cleared keys leave the missing price as the one reason for the hint not to
  // hold.
  hints->carsPrices.clear();
  Wallets(1 << 30, 1 << 30);
  ProfileStore::WriteInt(car.itemName, 0);
  ProfileStore::WriteInt("NotificationInteractCar", 0);
  EXPECT_FALSE(hints->CheckForCars()) << "no price to watch";
}

// Mode 4 ended without a crash is what counts as a lost race here. The notice must appear without
// either purchase hint.
TEST_F(PurchaseHintsTest, ALostRaceShowsItsNoticeWithNothingAffordable) {
  StartRun(4);
  EndRun({.score = 100, .crashed = false});
  StepToEnd();
  // The panel and the notice inside it fade separately, so each has its own alpha to check, both
  // here and after OK is tapped.
  EXPECT_FLOAT_EQ(Alpha("PurchaseHintsPanel"), 1.0f);
  EXPECT_FLOAT_EQ(Alpha("RaceLostNotice"), 1.0f);
  EXPECT_FLOAT_EQ(Alpha("CarHintNotice"), 0.0f);
  EXPECT_FLOAT_EQ(Alpha("ModeHintNotice"), 0.0f);
  // Over the statistics and clear of the double-score offer beside them, its line on one row
  // above its buttons.
  auto place = [this](const char* name) {
    return h.FindComponent<engine::ui::Widget>(name)->screenRect();
  };
  const engine::ui::Rect notice = place("RaceLostNotice"), offer = place("DoubleScoreButton");
  // Two rectangles are apart when one ends before the other begins on at least one axis. Edges
  // that just touch pass.
  EXPECT_TRUE(notice.xMax() <= offer.x || offer.xMax() <= notice.x || notice.yMax() <= offer.y ||
              offer.yMax() <= notice.y);
  EXPECT_LE(h.FindComponent<engine::ui::Label>("RaceLostNoticeLine")->PreferredSize().x,
            h.FindComponent<engine::ui::Widget>("RaceLostNoticeLine")->sizeDelta.x);
  ASSERT_TRUE(engine::ui::EventSystem::Tap("RaceLostNoticeOkButton"));
  // Leaves time for the fade, as the alphas are expected to be exactly 0 afterwards.
  h.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Alpha("RaceLostNotice"), 0.0f);
  EXPECT_FLOAT_EQ(Alpha("PurchaseHintsPanel"), 0.0f);
}

TEST_F(PurchaseHintsTest, EndlessTellsOfTheNextModeOnceItIsAffordableUntilAnswered) {
  // Exactly the price of the mode, the smallest balance at which its hint holds.
  Wallets(mode.gold, mode.silver);
  StartRun(1);
  EndRun({.score = 100});
  StepToEnd();
  EXPECT_FLOAT_EQ(Alpha("ModeHintNotice"), 1.0f);
  EXPECT_FLOAT_EQ(Alpha("CarHintNotice"), 0.0f) << "endless tells of modes only";
  ASSERT_TRUE(engine::ui::EventSystem::Tap("ModeHintNoticeOkButton"));
  // Read straight after the tap with no frame in between, so the button's handler itself has to
  // store the answer.
  EXPECT_EQ(ProfileStore::ReadInt("NotificationInteractMode"), 1);

  // The test writes no keys between the two runs, so the stored answer is what must keep the
  // notice away in the freshly loaded scene.
  StartRun(1);  // the next run
  EndRun({.score = 100});
  StepToEnd();
  EXPECT_FLOAT_EQ(Alpha("ModeHintNotice"), 0.0f) << "answered: never offered again";
}

// One flag drives each row: it sets the balances, the mode (2 or 4) and whether the run ends in a
// crash. Both buttons lead to the garage, but only the car hint counts as answered.
TEST_F(PurchaseHintsTest, TheGarageButtonOpensTheGarageAndAnswersOnlyAHintThatHolds) {
  struct Case {
    const char* what;
    bool affordable;
    const char* button;
  } cases[] = {
      {"a car affordable after a challenge", true, "CarHintNoticeGarageButton"},
      {"a lost race with no car affordable", false, "RaceLostNoticeGarageButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first row leaves this key at 1, which would spoil the 0 expected from the lost race.
    ProfileStore::WriteInt("NotificationInteractCar", 0);
    Wallets(c.affordable ? car.gold : 0, c.affordable ? car.silver : 0);
    StartRun(c.affordable ? 2 : 4);
    EndRun({.score = 100, .crashed = !c.affordable});
    StepToEnd();
    ASSERT_TRUE(engine::ui::EventSystem::Tap(c.button));
    EXPECT_EQ(ProfileStore::ReadInt("NotificationInteractCar"), c.affordable ? 1 : 0);
    // The request travels through the profile store: the button sets the key before the scene
    // changes, and the menu clears it once it has opened the garage, so a later visit does not
    // open it again.
    EXPECT_EQ(ProfileStore::ReadInt("MainMenuGarage"), 1);
    h.Step(2);
    EXPECT_EQ(h.scene().buildIndex(), 1);
    h.StepSeconds(1.0);
    EXPECT_EQ(ProfileStore::ReadInt("MainMenuGarage"), 0) << "the menu took it";
    auto* garage = h.FindComponent<engine::ui::Widget>("CarSelectionPanel");
    ASSERT_NE(garage, nullptr);
    EXPECT_FLOAT_EQ(garage->alpha, 1.0f);
  }
}

}  // namespace
