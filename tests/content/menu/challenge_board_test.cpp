/*
 * Drives the challenge board through the real menu scene: progress is stored, the hub is loaded,
 * controls are tapped by object name, and labels, cards and profile keys are read back. Completed
 * challenges are separate flags in ProfileStore, written before OpenBoard so that the opening pick
 * reflects them. The pick itself is read from the ChallengeNumber key.
 */
#include <gtest/gtest.h>

#include "content/menu/board_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/frontend/menu_state.h"
#include "tests/content/menu/boards_fixture.h"

using game::ProfileStore;

namespace {

class ChallengeBoardTest : public boards_test::BoardsTest {
 protected:
  void OpenBoard() {
    ProfileStore::WriteInt("ChallengeModeUnlock", 1);
    Open();
    Tap("SelectChallenges");
    ASSERT_EQ(Alpha("Challenges"), 1.0f);
  }
  // Marks challenges 1 to upTo without gaps. The keys carry no leading zero, unlike the card
  // names.
  void Complete(int upTo) {
    for (int n = 1; n <= upTo; ++n) ProfileStore::WriteInt("Challenge" + std::to_string(n), 1);
  }
  std::string Text(const std::string& name) {
    return h.FindComponent<engine::ui::Label>(name)->text;
  }
  float Bar() { return h.FindComponent<engine::ui::Slider>("ChallengesProgress")->value(); }
  const content::BoardSettings& settings = content::BoardSettings::Instance();
};

TEST_F(ChallengeBoardTest, OpensOnTheChallengeAfterTheHighestCompleted) {
  Complete(5);
  OpenBoard();
  EXPECT_EQ(ProfileStore::ReadInt("ChallengeNumber"), 6);
  EXPECT_EQ(Text("ChallengesCompletedLabel"), "You have completed 05 challenge out of 30.");
  // The settings tables count from 0: with 5 done the board rests on challenge 6, which is entry 5
  // for both the bar and the title.
  EXPECT_FLOAT_EQ(Bar(), settings.challengeProgress[5]);
  EXPECT_EQ(Text("ChallengeTitle"), settings.challengeTitles[5]);
  EXPECT_EQ(Text("ChallengeDescription"), "Score 1500 points");
  EXPECT_TRUE(Active("SelectChallenge06Highlight"));
  EXPECT_TRUE(Active("ChallengeContinueButton"));
  for (int n = 2; n <= 6; ++n) {
    std::string card = "SelectChallenge0" + std::to_string(n);
    EXPECT_FALSE(Active(card + "Lock")) << card;
    EXPECT_TRUE(Active(card + "Badge")) << card;
  }
  EXPECT_TRUE(Active("SelectChallenge07Lock"));
  EXPECT_FALSE(Active("SelectChallenge07Badge"));
  EXPECT_TRUE(Active("SelectChallenge05Done"));
  EXPECT_FALSE(Active("SelectChallenge06Done"));
}

TEST_F(ChallengeBoardTest, AllThirtyCompletedRestsOnTheLast) {
  Complete(30);
  OpenBoard();
  EXPECT_EQ(ProfileStore::ReadInt("ChallengeNumber"), 30);
  EXPECT_EQ(Text("ChallengesCompletedLabel"), "You have completed 30 challenge out of 30.");
  EXPECT_FLOAT_EQ(Bar(), settings.challengeProgress[29]);
  // The longest the line gets still keeps inside its place on the details plate.
  auto* line = h.FindComponent<engine::ui::Label>("ChallengesCompletedLabel");
  EXPECT_LE(line->PreferredSize().x,
            h.FindComponent<engine::ui::Widget>("ChallengesCompletedLabel")->sizeDelta.x);
}

TEST_F(ChallengeBoardTest, AFreshBoardStartsChallengeOneAndShowsTheNextWithoutAStart) {
  ProfileStore::WriteInt("FUEL", 3);
  OpenBoard();
  EXPECT_FALSE(Active("ChallengeContinueButton")) << "nothing picked yet";
  Tap("SelectChallenge02");
  EXPECT_EQ(Text("ChallengeDescription"), "Make 5 near misses");
  EXPECT_FALSE(Active("ChallengeContinueButton"));
  // Challenge 2 can be looked at while 1 is undone, but looking must not store it as the pick.
  EXPECT_FALSE(ProfileStore::Contains("ChallengeNumber"));
  Tap("SelectChallenge01");
  EXPECT_EQ(ProfileStore::ReadInt("ChallengeNumber"), 1);
  // Award keys count from 0, so Awards0 belongs to challenge 1. It is written while the board is
  // open, hence the second tap on the card.
  ProfileStore::WriteInt("Awards0", 1);
  Tap("SelectChallenge01");
  EXPECT_TRUE(Active("ChallengeRecievedStamp")) << "collected on the awards screen";
  Tap("ChallengeContinueButton");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 2);
  EXPECT_TRUE(game::TheMenu().leveltoload == 3 || game::TheMenu().leveltoload == 4);
}

TEST_F(ChallengeBoardTest, LaterOpeningsInOneVisitKeepTheLastPick) {
  Complete(3);
  OpenBoard();
  Tap("SelectChallenge02");
  // With three done the board first rests on 4, so finding 2 after leaving and coming back shows
  // that the opening pick is not worked out again.
  Tap("ChallengesBack");
  Tap("SelectChallenges");
  EXPECT_EQ(ProfileStore::ReadInt("ChallengeNumber"), 2);
  EXPECT_TRUE(Active("SelectChallenge02Highlight"));
}

}  // namespace
