/*
 * Checks the board where a game mode is picked: what a locked mode asks and costs, where an open
 * one leads, and how long free mode keeps the player waiting. Profile values go in before the
 * board opens, then cards are tapped by widget name and the result is read back from the profile,
 * the panels' alpha and the labels. The purchase tests take their amounts from the shared price
 * settings, while the free-mode tests place the last run in the past or future through a written
 * time stamp.
 */
#include <gtest/gtest.h>

#include "content/menu/board_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/frontend/gui_mode_selection.h"
#include "tests/content/menu/boards_fixture.h"

using game::ProfileStore;

namespace {

class ModeSelectionTest : public boards_test::BoardsTest {
 protected:
  game::GUI_ModeSelection& rules() {
    return *h.FindComponent<game::GUI_ModeSelection>("ModeSelection");
  }
  // The same settings object the whole program shares. Balances built from it stay exactly enough,
  // or exactly one short, when a price is changed.
  const content::BoardSettings& prices = content::BoardSettings::Instance();
};

TEST_F(ModeSelectionTest, ALockedModeAsksFirstAndCancelLeavesItsModeChosen) {
  // Endless is the starting choice, so the 4 found after the tap must have been written by the
  // locked card itself.
  ProfileStore::WriteInt("GameMode", 1);
  Open();
  Tap("SelectRacing");
  EXPECT_EQ(Alpha("ConfirmPurchasePanel"), 1.0f);
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("ConfirmPurchasePanelGold")->text, "12,000");
  // BUY on the right and CANCEL on the left, as the garage's question has them.
  auto x = [this](const char* name) {
    // Centres are compared on screen, so the larger x is the button further to the right.
    return h.FindComponent<engine::ui::Widget>(name)->screenRect().center().x;
  };
  EXPECT_GT(x("ConfirmPurchasePanelConfirm"), x("ConfirmPurchasePanelCancel"));
  // This panel is not opened here: its layout and its plate can be read while it is hidden.
  EXPECT_GT(x("ModeResourcesPanelOk"), x("ModeResourcesPanelCancel"));
  // Opaque: the cards under the question do not read through it.
  EXPECT_EQ(h.FindComponent<engine::ui::Sprite>("ConfirmPurchasePanelPlate")->color.a, 1.0f);
  EXPECT_EQ(h.FindComponent<engine::ui::Sprite>("ModeResourcesPanelPlate")->color.a, 1.0f);
  EXPECT_EQ(ProfileStore::ReadInt("GameMode"), 4) << "written while locked: the purchase reads it";
  Tap("ConfirmPurchasePanelCancel");
  EXPECT_EQ(Alpha("ConfirmPurchasePanel"), 0.0f);
  // Cancelling does not restore the earlier mode: the profile keeps 4 although racing is still
  // locked. Code that reads GameMode cannot take it as proof that the mode is open.
  EXPECT_EQ(ProfileStore::ReadInt("GameMode"), 4);
  EXPECT_EQ(ProfileStore::ReadInt("RacingModeUnlock"), 0);
  EXPECT_EQ(Alpha("ModeSelection"), 1.0f) << "the board stays";
  // Every locked card carries its price, the challenges' too (the board refreshes only the
  // other three each frame).
  for (const char* card : {"SelectChallenges", "SelectPoliceChase", "SelectTimeTrail"}) {
    SCOPED_TRACE(card);
    // A label the board had not filled in would show 0, so anything else counts as a price here
    // and the exact amount does not matter.
    EXPECT_NE(h.FindComponent<engine::ui::Label>(std::string(card) + "Gold")->text, "0");
    EXPECT_NE(h.FindComponent<engine::ui::Label>(std::string(card) + "Silver")->text, "0");
  }
}

TEST_F(ModeSelectionTest, BuyingRacingPaysBothCoinsAndGoesStraightToTheRaceList) {
  // The odd remainders, 500 gold and 7 silver, show that each balance paid its own price. Prices
  // swapped between the two coins or charged twice would leave other numbers.
  ProfileStore::WriteInt("Currency", prices.racing.gold + 500);
  ProfileStore::WriteInt("AWARDPOINTS", prices.racing.silver + 7);
  Open();
  EXPECT_TRUE(Active("SelectRacingNotice")) << "locked and affordable";
  Tap("SelectRacing");
  Tap("ConfirmPurchasePanelConfirm");
  EXPECT_EQ(ProfileStore::ReadInt("RacingModeUnlock"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 500);
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), 7);
  // The counter starts from nothing in this test, so one purchase brings it to 1.
  EXPECT_EQ(ProfileStore::ReadInt("UnlockedModesCounter"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("GameMode"), 4);
  EXPECT_FALSE(Active("SelectRacingCoins")) << "the price tag goes";
  EXPECT_FALSE(Active("SelectRacingNotice"));
  EXPECT_EQ(Alpha("ConfirmPurchasePanel"), 0.0f);
  EXPECT_EQ(Alpha("ModeSelection"), 0.0f);
  EXPECT_EQ(Alpha("RacingMode"), 1.0f);
}

TEST_F(ModeSelectionTest, ShortOfOneCoinPaysNothingAndOffersTheShop) {
  ProfileStore::WriteInt("Currency", 1000000);
  // Plenty of gold and one silver short: the purchase needs both coins, and a surplus of one does
  // not make up for the other. Nothing may be taken before both are checked, hence the untouched
  // million below.
  ProfileStore::WriteInt("AWARDPOINTS", prices.timeTrial.silver - 1);
  Open();
  EXPECT_FALSE(Active("SelectTimeTrailNotice"));
  Tap("SelectTimeTrail");
  Tap("ConfirmPurchasePanelConfirm");
  // The question gives way to the shortage panel, whose OK button then leads on to the shop.
  EXPECT_EQ(Alpha("ConfirmPurchasePanel"), 0.0f);
  EXPECT_EQ(Alpha("ModeResourcesPanel"), 1.0f);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 1000000);
  EXPECT_EQ(ProfileStore::ReadInt("TimeTrailModeUnlock"), 0);
  Tap("ModeResourcesPanelOk");
  EXPECT_EQ(Alpha("ModeResourcesPanel"), 0.0f);
  EXPECT_EQ(Alpha("PurchasePanel"), 1.0f);
}

TEST_F(ModeSelectionTest, OpenModesGoToTheirNextScreen) {
  // Endless is given no unlock here because it is open without one, whereas the other two cards
  // would ask for a purchase.
  ProfileStore::WriteInt("ChallengeModeUnlock", 1);
  ProfileStore::WriteInt("PoliceChaseModeUnlock", 1);
  struct Case {
    const char* card;
    int mode;
    const char* next;
  };
  for (const Case& c :
       {Case{"SelectEndless", 1, "EnvSelection"}, Case{"SelectChallenges", 2, "Challenges"},
        Case{"SelectPoliceChase", 3, "EnvSelection"}}) {
    SCOPED_TRACE(c.card);
    // Opened anew for each case, since the tap before it has left the board for another screen.
    Open();
    EXPECT_FALSE(Active("SelectChallengesCoins")) << "challenges are open from the first launch";
    Tap(c.card);
    EXPECT_EQ(ProfileStore::ReadInt("GameMode"), c.mode);
    EXPECT_EQ(Alpha("ModeSelection"), 0.0f);
    EXPECT_EQ(Alpha(c.next), 1.0f);
    // The board is hidden by now, but the highlight on its card is still switched on and can be
    // read.
    EXPECT_TRUE(Active(std::string(c.card) + "Highlight"));
  }
}

TEST_F(ModeSelectionTest, BackFromARunOpensTheBoardItCameFrom) {
  ProfileStore::WriteInt("ChallengeModeUnlock", 1);
  // Both modes are unlocked up front because the two halves of the test return to different
  // boards.
  ProfileStore::WriteInt("RacingModeUnlock", 1);
  ProfileStore::WriteInt("ChallengesNext", 1);
  OpenHub();
  h.Step(20);
  EXPECT_EQ(ProfileStore::ReadInt("ChallengesNext"), 0) << "a one-shot flag";
  EXPECT_EQ(Alpha("Challenges"), 1.0f);
  // The return picks the mode as well as the board: GameMode is 2 although no card was tapped.
  EXPECT_EQ(ProfileStore::ReadInt("GameMode"), 2);

  ProfileStore::WriteInt("RacingNext", 1);
  OpenHub();
  h.Step(20);
  EXPECT_EQ(ProfileStore::ReadInt("RacingNext"), 0);
  EXPECT_EQ(Alpha("RacingMode"), 1.0f);
  // The challenge flag was spent on the first visit, so the second one must not bring that board
  // back.
  EXPECT_EQ(Alpha("Challenges"), 0.0f);
}

// The free-mode wait, by the stamp of the last free run.
TEST_F(ModeSelectionTest, FreeModeWaitsTenMinutesFromTheLastFreeRun) {
  struct Case {
    const char* what;
    std::string stamp;
    bool open;
    const char* countdown;  // shown while locked
  };
  // The wait is 600 s from the stamp. A stamp 570 s old leaves 30 s, which reads 00 : 29 at the
  // first tick, and a fresh one reads 09 : 59 for the same reason. Exactly 600 s already counts as
  // over.
  const Case cases[] = {
      {"65 minutes ago", Stamp(-65 * 60), true, nullptr},
      {"exactly ten minutes ago", Stamp(-600), true, nullptr},
      {"9 min 30 s ago", Stamp(-570), false, "00 : 29"},
      {"just now", Stamp(0), false, "09 : 59"},
      // A clock set back: counted from now, never more than the ten minutes.
      {"an hour ahead", Stamp(3600), false, "09 : 59"},
      // Another culture's text: the wait is over rather than locked for good.
      {"unreadable", "31.02.2026 25:61", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileStore::WriteString("FreeModeTime", c.stamp);
    // Reset for each case: one that opens the mode leaves a 1 here and a 6 in GameMode, which
    // would hide a failure in the next.
    ProfileStore::WriteInt("FreeModeUnlock", 0);
    ProfileStore::WriteInt("GameMode", 1);
    Open();
    h.Step(10);  // the first tick comes 0.1 s after the start
    EXPECT_EQ(ProfileStore::ReadInt("FreeModeUnlock"), c.open ? 1 : 0);
    EXPECT_EQ(Active("FreeModeTimerContainer"), !c.open);
    if (c.countdown) {
      EXPECT_EQ(h.FindComponent<engine::ui::Label>("FreeModeTimer")->text, c.countdown);
    }
    // For the unreadable text this holds only if the board has replaced it, so the bad stamp does
    // not survive the visit.
    EXPECT_TRUE(engine::Culture::Current().ParseDateTime(ProfileStore::ReadString("FreeModeTime")))
        << "what is left is a readable stamp";
    Tap("SelectFreeMode");
    // Unlike a card that is for sale, free mode leaves GameMode alone while it is locked: the 1
    // written above stays.
    EXPECT_EQ(ProfileStore::ReadInt("GameMode"), c.open ? 6 : 1);
    EXPECT_EQ(Alpha("EnvSelection"), c.open ? 1.0f : 0.0f);
  }
}

TEST_F(ModeSelectionTest, TheCountdownRunsLiveAndOpensTheModeWhenItEnds) {
  // Two seconds short of the ten minutes, so the wait ends within the test.
  ProfileStore::WriteString("FreeModeTime", Stamp(-598));
  ProfileStore::WriteInt("FreeModeUnlock", 0);
  Open();
  h.Step(10);
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("FreeModeTimer")->text, "00 : 01");
  // Two clocks are moved: the wait is measured in real time against the stamp, and the steps after
  // it give the board its ticks to notice that the time is up.
  h.AdvanceRealTime(2);
  h.StepSeconds(1.0);
  EXPECT_EQ(ProfileStore::ReadInt("FreeModeUnlock"), 1);
  EXPECT_FALSE(Active("FreeModeTimerContainer"));
}

TEST_F(ModeSelectionTest, NoStampNoCountdown) {
  // With the mode open and no stamp written, there is nothing to count down from, and the card
  // works at once.
  ProfileStore::WriteInt("FreeModeUnlock", 1);
  Open();
  h.Step(10);
  EXPECT_FALSE(Active("FreeModeTimerContainer"));
  Tap("SelectFreeMode");
  EXPECT_EQ(ProfileStore::ReadInt("GameMode"), 6);
}

}  // namespace
