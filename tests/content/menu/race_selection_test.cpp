/*
 * Checks the list of races: which are open, what the details show for the one picked, and what it
 * takes to start it. Wins, totals and paid rewards are written to the profile before the list
 * opens, because locks and marks follow from them. Picking an open race stores its number, and
 * continuing then spends fuel and heads for the loading screen.
 */
#include <gtest/gtest.h>

#include "content/results/reward_table.h"
#include "engine/ui/label.h"
#include "game/frontend/gui_racing_mode.h"
#include "game/frontend/menu_state.h"
#include "tests/content/menu/boards_fixture.h"

using game::ProfileStore;

namespace {

class RaceSelectionTest : public boards_test::BoardsTest {
 protected:
  void OpenRaces() {
    // Racing must be bought before the card is tapped; otherwise the tap would bring up the
    // purchase question and the list would stay closed.
    ProfileStore::WriteInt("RacingModeUnlock", 1);
    Open();
    Tap("SelectRacing");
    ASSERT_EQ(Alpha("RacingMode"), 1.0f);
  }
  std::string Text(const std::string& name) {
    return h.FindComponent<engine::ui::Label>(name)->text;
  }
};

TEST_F(RaceSelectionTest, EachWinLiftsTheLockOfTheRaceAfterIt) {
  ProfileStore::WriteInt("Race1Win", 1);
  // A gap on purpose: race 2 is not won, yet race 4 opens, because a lock looks only at the race
  // just before it.
  ProfileStore::WriteInt("Race3Win", 2);
  OpenRaces();
  EXPECT_FALSE(Active("SelectRace02Lock"));
  EXPECT_TRUE(Active("SelectRace03Lock"));
  EXPECT_FALSE(Active("SelectRace04Lock"));
  EXPECT_TRUE(Active("SelectRace05Lock"));
  // Not the number of different races won, which would be 02 here: race 1 was won once and race 3
  // twice.
  EXPECT_EQ(Text("RacesCompletedLabel"), "You have completed 03 race out of 10.");
  EXPECT_TRUE(Active("SelectRace01Done"));
  EXPECT_FALSE(Active("SelectRace02Done"));
  EXPECT_TRUE(Active("SelectRace02Next")) << "the first open race not yet won";
  // Race 4 is open and unwon too, but only the earliest such race carries the mark.
  EXPECT_FALSE(Active("SelectRace04Next"));
}

TEST_F(RaceSelectionTest, PickingARaceShowsItsRecordAndReward) {
  // The win that opens race 10; without it the tap would not store the pick.
  ProfileStore::WriteInt("Race9Win", 1);
  ProfileStore::WriteInt("Race10Total", 7);
  ProfileStore::WriteInt("Race10Win", 3);
  // Paid rewards are numbered from zero while races are numbered from one, so index 9 belongs to
  // race 10.
  ProfileStore::WriteInt("RaceRewards9", 1);
  OpenRaces();
  Tap("SelectRace10");
  EXPECT_EQ(ProfileStore::ReadInt("RaceSelected"), 10);
  EXPECT_EQ(Text("TotalPlayed"), "7");
  EXPECT_EQ(Text("TotalWon"), "3");
  EXPECT_TRUE(Active("RaceRecievedStamp"));
  EXPECT_EQ(Text("RaceRewardGold"), "2,750");
  EXPECT_TRUE(Active("RaceContinueButton"));
  EXPECT_TRUE(Active("SelectRace10Highlight"));

  Tap("SelectRace01");
  EXPECT_FALSE(Active("RaceRecievedStamp")) << "RaceRewards0 is not paid";
  EXPECT_FALSE(Active("SelectRace10Highlight"));
  EXPECT_EQ(Text("RaceRewardGold"), "500");
}

TEST_F(RaceSelectionTest, ALockedRaceShowsWhatItIsButCannotBeStarted) {
  ProfileStore::WriteInt("RaceSelected", 1);
  ProfileStore::WriteInt("FUEL", 5);
  OpenRaces();
  Tap("SelectRace03");
  EXPECT_NE(Text("RaceDescription"), "Pick a race on the left.");
  EXPECT_EQ(ProfileStore::ReadInt("RaceSelected"), 1) << "a locked race is never picked";
  EXPECT_FALSE(Active("RaceContinueButton"));
  // Even called directly, a locked pick left in the profile starts nothing.
  ProfileStore::WriteInt("RaceSelected", 3);
  // The button is hidden for a locked race, so the handler is called by hand to show that it
  // checks the lock itself. Unchanged fuel is the sign that no run began.
  h.FindComponent<game::GUI_RacingMode>("RacingMode")->ContinueButton();
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 5);
}

TEST_F(RaceSelectionTest, ContinueStartsTheRaceOnEitherHighwayBoughtOrNot) {
  ProfileStore::WriteInt("FUEL", 5);
  OpenRaces();
  Tap("SelectRace01");
  Tap("RaceContinueButton");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 4);
  // Either highway scene will do, 3 or 4, so the test does not depend on which one is chosen.
  EXPECT_TRUE(game::TheMenu().leveltoload == 3 || game::TheMenu().leveltoload == 4);
  h.StepSeconds(0.5);
  EXPECT_EQ(BuildIndex(), 2);
}

}  // namespace
