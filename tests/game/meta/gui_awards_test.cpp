// The awards screen on the hub: each award's state from the profile, claims that pay the
// table's amounts once through the wallet counters, locked awards that pay nothing, and the
// two tabs.
#include "game/meta/gui_awards.h"

#include "content/widgets/ui_style.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/profile_store.h"
#include "tests/game/meta/menu_screen_test.h"

using game::GUI_Awards;
using game::ProfileStore;

namespace {

// The three faces of an award card. The tests read them from which of the card's objects is
// active, not from the profile keys behind them.
enum class State { Locked, Claimable, Collected };

// Each test writes the profile first and then opens the screen, so the cards are judged against
// known counts and marks. Balances are read back from the profile, while the card states come from
// the screen's own objects.
class AwardsTest : public meta_test::MenuScreenTest {
 protected:
  // Checks with EXPECT because gtest's ASSERT macros return without a value and so cannot be used
  // in a function that returns a reference.
  GUI_Awards& OpenAwards() {
    Open();
    TapAndSettle("AwardsButton");
    EXPECT_TRUE(Shown("AwardsPanel"));
    return *h.FindComponent<GUI_Awards>("AwardsPanel");
  }
  static State Of(engine::GameObject* claim, engine::GameObject* taken,
                  engine::GameObject* locked) {
    // The three flags add up as 0 or 1 each, so only a sum of 1 means a single state is shown.
    // activeSelf ignores parents, which lets the cards be read on a page or tab that is not open,
    // such as the races behind the challenges.
    const int shown = claim->activeSelf() + taken->activeSelf() + locked->activeSelf();
    EXPECT_EQ(shown, 1) << "a card shows exactly one state";
    if (claim->activeSelf()) return State::Claimable;
    // Locked is what remains once the other two are ruled out; the count above is what makes that
    // conclusion hold.
    return taken->activeSelf() ? State::Collected : State::Locked;
  }
  // Takes a zero-based index, while ClaimButton and RaceClaim take award numbers from 1: award 12
  // is index 11 here and key "Awards11" in the profile.
  static State Challenge(GUI_Awards& a, int i) {
    return Of(a.challengesCompletedButtons[i], a.awardTaken[i], a.incompleteTag[i]);
  }
  static State Race(GUI_Awards& a, int j) {
    return Of(a.racesWonButtons[j], a.awardTakenRaces[j], a.incompleteRaces[j]);
  }
  static int Gold() { return ProfileStore::ReadInt("Currency"); }
  static int Silver() { return ProfileStore::ReadInt("AWARDPOINTS"); }
};

TEST_F(AwardsTest, EachAwardShowsLockedClaimableOrCollectedFromTheProfile) {
  // Six completed awards put indexes 0 to 5 in reach. Marks on 0, 2 and 5 make those collected,
  // which leaves 1, 3 and 4 to claim and everything from index 6 locked.
  ProfileStore::WriteInt("AWARDSCOMPLETED", 6);
  ProfileStore::WriteInt("Awards0", 1);
  ProfileStore::WriteInt("Awards2", 1);
  ProfileStore::WriteInt("Awards5", 0);  // only its presence counts
  ProfileStore::WriteInt("RACESCOMPLETED", 2);
  ProfileStore::WriteInt("RacesRewards1", 1);
  GUI_Awards& a = OpenAwards();
  const State challenges[] = {State::Collected, State::Claimable, State::Collected,
                              State::Claimable, State::Claimable, State::Collected};
  for (int i = 0; i < GUI_Awards::kChallengeAwards; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Challenge(a, i), i < 6 ? challenges[i] : State::Locked);
  }
  EXPECT_EQ(Race(a, 0), State::Claimable);
  EXPECT_EQ(Race(a, 1), State::Collected);
  for (int j = 2; j < GUI_Awards::kRaceAwards; ++j) EXPECT_EQ(Race(a, j), State::Locked) << j;
  // The bars end on the highest collected award, whatever is still to claim below it.
  EXPECT_FLOAT_EQ(a.challengesSlider->fillAmount, a.challengesValues[5]);
  // Race index 1 is collected while index 0 is still to claim, so the bar stands at the value for
  // index 1.
  EXPECT_FLOAT_EQ(a.racesSlider->fillAmount, a.racesValue[1]);
  // The texts count completed awards, not collected ones: 6 here, though only three have been
  // taken.
  EXPECT_EQ(a.challengesCompleted01->text, "Completed 6/30");
  EXPECT_EQ(a.challengesCompleted02->text, "Completed 6/30");
  EXPECT_EQ(a.racesWon01->text, "Completed 2/10");
  EXPECT_EQ(a.racesWon02->text, "Completed 2/10");
}

TEST_F(AwardsTest, AFreshProfileShowsEveryAwardLockedAndEmptyBars) {
  GUI_Awards& a = OpenAwards();
  for (int i = 0; i < GUI_Awards::kChallengeAwards; ++i) EXPECT_EQ(Challenge(a, i), State::Locked);
  for (int j = 0; j < GUI_Awards::kRaceAwards; ++j) EXPECT_EQ(Race(a, j), State::Locked);
  EXPECT_FLOAT_EQ(a.challengesSlider->fillAmount, 0.0f);
  EXPECT_EQ(a.challengesCompleted01->text, "Completed 0/30");
  EXPECT_EQ(a.racesWon01->text, "Completed 0/10");
}

TEST_F(AwardsTest, AChallengeClaimPaysItsTableOnceThroughTheCounters) {
  struct Case {
    int n;
    const char* page;
    // What the claim adds, not the final balance. In these rows silver is 5 times the award number
    // and gold is 500 plus 100 for each award after the first: award 12 gives 60 and 500 + 1100 =
    // 1600.
    int silver, gold;
  } cases[] = {{1, "AwardsPageButton1", 5, 500},
               {12, "AwardsPageButton2", 60, 1600},
               {30, "AwardsPageButton3", 150, 3400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // A new store for each case drops the marks and balances of the one before.
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("AWARDSCOMPLETED", 30);
    // Starting balances other than zero tell a payment that adds to the balance from one that
    // overwrites it.
    ProfileStore::WriteInt("Currency", 1000);
    ProfileStore::WriteInt("AWARDPOINTS", 10);
    GUI_Awards& a = OpenAwards();
    // The claim button sits on one page of the list, so that page has to be open before the tap.
    Tap(c.page);
    char button[16];
    std::snprintf(button, sizeof button, "ClaimButton%02d", c.n);
    Tap(button);
    EXPECT_EQ(Silver(), 10 + c.silver);
    EXPECT_EQ(Gold(), 1000 + c.gold);
    // The default of -1 keeps a missing key from passing for a stored value.
    EXPECT_EQ(ProfileStore::ReadInt("Awards" + std::to_string(c.n - 1), -1), 1);
    EXPECT_EQ(Challenge(a, c.n - 1), State::Collected);
    // A handler reached again (by focus, by a stale button) pays nothing more.
    a.ClaimButton(c.n);
    EXPECT_EQ(Silver(), 10 + c.silver);
    EXPECT_EQ(Gold(), 1000 + c.gold);
    // The top bar's numbers roll up to the new balances.
    h.StepSeconds(4.0);
    auto* gold = h.FindComponent<game::CoinsManager>("CoinsManager");
    auto* silver = h.FindComponent<game::CoinsManagerSilver>("CoinsManagerSilver");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(silver, nullptr);
    // Gold passes a thousand and is shown with a comma: 1000 + 1600 reads "2,600". Silver reaches
    // 160 at most here, so the plain number matches.
    EXPECT_EQ(gold->shownText(), c.n == 30 ? "4,400" : c.n == 12 ? "2,600" : "1,500");
    EXPECT_EQ(silver->shownText(), std::to_string(10 + c.silver));
  }
}

TEST_F(AwardsTest, ARaceClaimPaysItsGoldOnceAndNoSilver) {
  struct Case {
    int n, gold;
  } cases[] = {{1, 10000}, {6, 19000}, {10, 25000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // The expected gold is the award's amount alone, so the store must start empty: with the first
    // case's 10000 left in it, the second would read 29000 instead of 19000.
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("RACESCOMPLETED", 10);
    GUI_Awards& a = OpenAwards();
    // The screen opens on the challenges, so the races list must be brought up before its button
    // can be tapped.
    TapAndSettle("AwardsRacesTab");
    char button[16];
    std::snprintf(button, sizeof button, "RaceClaim%02d", c.n);
    Tap(button);
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(Silver(), 0);
    EXPECT_TRUE(ProfileStore::Contains("RacesRewards" + std::to_string(c.n - 1)));
    EXPECT_EQ(Race(a, c.n - 1), State::Collected);
    a.RaceClaim(c.n);
    EXPECT_EQ(Gold(), c.gold) << "paid once";
  }
}

TEST_F(AwardsTest, ALockedOrUnknownAwardPaysNothing) {
  ProfileStore::WriteInt("AWARDSCOMPLETED", 2);
  ProfileStore::WriteInt("RACESCOMPLETED", 0);
  GUI_Awards& a = OpenAwards();
  // With two completed, 3 is the first locked award and 30 the last; 0 and 31 fall just outside
  // the list. The race numbers below probe the same edges of a list of ten.
  for (int n : {0, 3, 30, 31}) a.ClaimButton(n);
  for (int n : {0, 1, 10, 11}) a.RaceClaim(n);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Silver(), 0);
  // Keys count from 0, so this is the mark award 3 would have left. A refused claim must not store
  // one, since a mark's presence alone makes an award collected.
  EXPECT_FALSE(ProfileStore::Contains("Awards2"));
  EXPECT_FALSE(ProfileStore::Contains("Awards29"));
  EXPECT_FALSE(ProfileStore::Contains("RacesRewards0"));
  EXPECT_EQ(Challenge(a, 2), State::Locked);
}

TEST_F(AwardsTest, CountsOutOfRangeInADamagedProfileStayWithinTheLists) {
  ProfileStore::WriteInt("AWARDSCOMPLETED", 99);
  ProfileStore::WriteInt("RACESCOMPLETED", -4);
  GUI_Awards& a = OpenAwards();
  // 99 acts as the full 30, so every card can be claimed, and -4 acts as no races won.
  for (int i = 0; i < GUI_Awards::kChallengeAwards; ++i)
    EXPECT_EQ(Challenge(a, i), State::Claimable) << i;
  for (int j = 0; j < GUI_Awards::kRaceAwards; ++j) EXPECT_EQ(Race(a, j), State::Locked) << j;
  a.RaceClaim(1);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(AwardsTest, TheTabsSwapTheListsAndBackClosesTheScreen) {
  GUI_Awards& a = OpenAwards();
  EXPECT_TRUE(a.challenges->activeSelf());
  EXPECT_FALSE(a.races->activeSelf());
  TapAndSettle("AwardsRacesTab");
  EXPECT_TRUE(a.races->activeSelf());
  EXPECT_FALSE(a.challenges->activeSelf());
  TapAndSettle("AwardsChallengesTab");
  EXPECT_TRUE(a.challenges->activeSelf());
  EXPECT_FALSE(a.races->activeSelf());
  PressKey("Escape");
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("AwardsPanel"));
  EXPECT_TRUE(Shown("MainMenu"));
}

TEST_F(AwardsTest, TheHubsButtonCarriesABadgeWhileAnAwardWaits) {
  // Challenge award 1 is completed and already collected, so the race award is the only thing that
  // can light the badge, and claiming it must put it out.
  ProfileStore::WriteInt("AWARDSCOMPLETED", 1);
  ProfileStore::WriteInt("Awards0", 1);
  ProfileStore::WriteInt("RACESCOMPLETED", 1);
  OpenAwards();
  EXPECT_TRUE(h.Find("AwardsButtonBadge")->activeSelf()) << "race award 1 is there to take";
  TapAndSettle("AwardsRacesTab");
  Tap("RaceClaim01");
  h.Step();
  EXPECT_FALSE(h.Find("AwardsButtonBadge")->activeSelf());
}

TEST_F(AwardsTest, TheChallengesOpenOnThePageOfTheNextAwardToClaim) {
  // 25 are completed and indexes 0 to 21 collected, so the next to claim is index 22, award 23.
  ProfileStore::WriteInt("AWARDSCOMPLETED", 25);
  for (int i = 0; i < 22; ++i) ProfileStore::WriteInt("Awards" + std::to_string(i), 1);
  GUI_Awards& a = OpenAwards();
  // activeInHierarchy is needed here because it also takes in the page around the button, which is
  // what this test is about.
  EXPECT_FALSE(a.challengesCompletedButtons[0]->activeInHierarchy());
  EXPECT_TRUE(a.challengesCompletedButtons[22]->activeInHierarchy());
  // Tapped without choosing a page first, so it also proves the right one is open. Award 23 pays
  // 500 + 22 * 100 = 2700.
  Tap("ClaimButton23");
  EXPECT_EQ(Gold(), 2700);
}

TEST_F(AwardsTest, TheRacingExplanationOpensTheScreenOnItsRacesTab) {
  ProfileStore::WriteInt("Race1Win", 1);
  ProfileStore::WriteInt("RACESCOMPLETED", 1);
  Open();
  // The race board open over mode selection, as after a won race.
  h.FindComponent<engine::ui::TweenAlpha>("ModeSelection")->PlayForward();
  h.FindComponent<engine::ui::TweenAlpha>("RacingMode")->PlayForward();
  // Lets both fades finish, so that the explanation counts as shown before its button is tapped.
  h.StepSeconds(0.7);
  ASSERT_TRUE(Shown("InformationPanelRacing"));
  Tap("InformationPanelRacingOK");
  h.StepSeconds(1.0);
  ASSERT_TRUE(Shown("AwardsPanel"));
  GUI_Awards& a = *h.FindComponent<GUI_Awards>("AwardsPanel");
  EXPECT_TRUE(a.races->activeSelf());
  EXPECT_FALSE(a.challenges->activeSelf());
  EXPECT_EQ(Race(a, 0), State::Claimable);
  // The tab shown is the tab lit.
  EXPECT_EQ(h.FindComponent<engine::ui::Sprite>("AwardsRacesTab")->color, content::style::kAccent);
  EXPECT_EQ(h.FindComponent<engine::ui::Sprite>("AwardsChallengesTab")->color,
            content::style::kPlateLight);
}

}  // namespace
