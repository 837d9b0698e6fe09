/*
 * Tests the highway board, from choosing or buying a highway to the start of a run, by tapping
 * through the hub and reading back the profile, the menu state and the counted ad requests.
 * Starting a run takes fuel, sets leveltoload and, after a short wait, leaves the hub's scene, so
 * the tests check both the stored values and the build index. Some tests call the board's
 * component directly to reach paths that its buttons close off.
 */
#include <gtest/gtest.h>

#include "content/menu/board_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/frontend/gui_env_selection.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/menu_state.h"
#include "tests/content/menu/boards_fixture.h"

using game::ProfileStore;

namespace {

class EnvSelectionTest : public boards_test::BoardsTest {
 protected:
  // The highway board of an endless run.
  void OpenHighways(int mode = 1) {
    // Written on every opening, whatever the mode, so a free run that clears the flag does not
    // block a later opening. Mode 6 takes the free card and any other value the endless one.
    ProfileStore::WriteInt("FreeModeUnlock", 1);
    Open();
    Tap(mode == 6 ? "SelectFreeMode" : "SelectEndless");
    ASSERT_EQ(Alpha("EnvSelection"), 1.0f);
  }
  game::GUI_EnvSelection& rules() {
    return *h.FindComponent<game::GUI_EnvSelection>("EnvSelection");
  }
};

TEST_F(EnvSelectionTest, StartingARunSpendsOneUnitAndGoesThroughTheLoadingScreen) {
  struct Case {
    int fuel;
    bool stampsFuelTime;
  };
  // Spending from 10 units stamps FuelTime with the present, while from 9 the earlier stamp must
  // survive. The stamp a minute back tells the two apart, and the pinned clock lets Stamp(0) match
  // exactly.
  for (Case c : {Case{10, true}, Case{9, false}}) {
    SCOPED_TRACE(c.fuel);
    ProfileStore::WriteInt("FUEL", c.fuel);
    const std::string before = Stamp(-60);
    ProfileStore::WriteString("FuelTime", before);
    // Clears the counts left by the previous case. Assigning in place keeps the object's address,
    // which the simulator factory hands out.
    ads = {};
    OpenHighways();
    EXPECT_FALSE(Active("ContinueButtonEnv")) << "no highway chosen yet";
    Tap("SelectEnv01");
    EXPECT_TRUE(Active("SelectEnv01Highlight"));
    // Tapped without the fixture's Tap, whose 20 extra frames would use up part of the half second
    // checked below.
    ASSERT_TRUE(engine::ui::EventSystem::Tap("ContinueButtonEnv"));
    h.Step();
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), c.fuel - 1);
    EXPECT_EQ(ProfileStore::ReadString("FuelTime"), c.stampsFuelTime ? Stamp(0) : before);
    EXPECT_EQ(ProfileStore::ReadInt("SelectedModeIndex"), 1);
    EXPECT_EQ(game::TheMenu().leveltoload, 3);
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(ads.banners, 1);
    EXPECT_EQ(BuildIndex(), 1) << "the menu stays half a second";
    h.StepSeconds(0.52);
    EXPECT_EQ(BuildIndex(), 2);
  }
}

TEST_F(EnvSelectionTest, OneStartPerVisitHoweverOftenContinueIsPressed) {
  ProfileStore::WriteInt("FUEL", 5);
  OpenHighways();
  Tap("SelectEnv01");
  for (int i = 0; i < 3; ++i) engine::ui::EventSystem::Tap("ContinueButtonEnv");
  // Calls the handler past the disabled button, so the board itself has to refuse a second start;
  // fuel drops once, from 5 to 4.
  rules().ContinueButtonEnvSelect();
  h.Step();
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 4);
  EXPECT_FALSE(h.FindComponent<engine::ui::Button>("ContinueButtonEnv")->interactable);
  EXPECT_FALSE(h.FindComponent<engine::ui::Button>("RaceContinueButton")->interactable);
  EXPECT_FALSE(h.FindComponent<engine::ui::Button>("ChallengeContinueButton")->interactable);
}

TEST_F(EnvSelectionTest, ContinueWithNoHighwayChosenStartsNothing) {
  ProfileStore::WriteInt("FUEL", 5);
  OpenHighways();
  rules().ContinueButtonEnvSelect();  // counter 0
  rules().counter = 8;                // not a highway of this board
  rules().ContinueButtonEnvSelect();
  // Longer than the half second before a start leaves the menu, so a run begun by mistake would
  // show in the build index.
  h.StepSeconds(1.0);
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 5);
  EXPECT_EQ(BuildIndex(), 1);
  EXPECT_FALSE(rules().runStarted());
}

TEST_F(EnvSelectionTest, TheLastUnitStartsARunThenAnEmptyTankOpensTheFuelOffers) {
  ProfileStore::WriteInt("FUEL", 1);
  OpenHighways();
  Tap("SelectEnv01");
  Tap("ContinueButtonEnv");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 0);

  // The second opening loads the hub again with 0 fuel, and fresh counts make the ad checks cover
  // this attempt alone.
  ads = {};
  OpenHighways();
  std::vector<game::PurchaseTab> tabs;
  // Set after OpenHighways because the load brings a new TopBar. It records each tab asked for, so
  // the check also catches a repeated request.
  h.FindComponent<game::GUI_TopBar>("TopBar")->purchaseScript = [&tabs](game::PurchaseTab t) {
    tabs.push_back(t);
  };
  Tap("SelectEnv01");
  Tap("ContinueButtonEnv");
  h.StepSeconds(1.0);
  EXPECT_EQ(BuildIndex(), 1) << "no run";
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 0);
  EXPECT_EQ(Alpha("PurchasePanel"), 1.0f);
  EXPECT_EQ(tabs, std::vector<game::PurchaseTab>{game::PurchaseTab::Fuel}) << "on its fuel tab";
  EXPECT_EQ(ads.interstitials, 1) << "the ads are asked for all the same";
  EXPECT_EQ(ads.banners, 1);
  EXPECT_TRUE(h.FindComponent<engine::ui::Button>("ContinueButtonEnv")->interactable)
      << "once the tank is filled the player can still start";
}

TEST_F(EnvSelectionTest, AFreeRunStartsTheTenMinuteWait) {
  ProfileStore::WriteInt("FUEL", 5);
  OpenHighways(6);
  EXPECT_FALSE(Active("RewardsContainer")) << "a free run pays nothing";
  Tap("SelectEnv01");
  Tap("ContinueButtonEnv");
  // OpenHighways had set this to 1; starting the run locks the mode again and stamps the time the
  // wait counts from.
  EXPECT_EQ(ProfileStore::ReadInt("FreeModeUnlock"), 0);
  EXPECT_EQ(ProfileStore::ReadString("FreeModeTime"), Stamp(0));
}

TEST_F(EnvSelectionTest, TheSecondHighwayIsBoughtOnceAndChosenAtOnce) {
  const auto& price = content::BoardSettings::Instance().environment2;
  ProfileStore::WriteInt("FUEL", 5);
  // Exactly the price in both coins, so both balances must end at 0.
  ProfileStore::WriteInt("Currency", price.gold);
  ProfileStore::WriteInt("AWARDPOINTS", price.silver);
  OpenHighways();
  EXPECT_EQ(ProfileStore::ReadInt("ENV1"), 1);
  EXPECT_TRUE(Active("SelectEnv02Notice"));
  // The first highway is chosen beforehand so that the start button has a reason to show, and
  // tapping the locked one has to take it away.
  Tap("SelectEnv01");
  Tap("SelectEnv02");
  EXPECT_FALSE(Active("ContinueButtonEnv")) << "a locked highway hides the start";
  Tap("UnlockButton02");
  EXPECT_EQ(Alpha("ConfirmPanel"), 1.0f);
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("ConfirmPanelGold")->text, "6,000");
  Tap("ConfirmPanelConfirm");
  EXPECT_EQ(ProfileStore::ReadInt("ENV2"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 0);
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), 0);
  EXPECT_EQ(ProfileStore::ReadInt("UnlockedEnvsCounter"), 1);
  EXPECT_FALSE(Active("UnlockButton02"));
  EXPECT_FALSE(Active("SelectEnv02Notice"));
  EXPECT_TRUE(Active("SelectEnv02Highlight"));
  // No tap on the second highway comes between buying and starting: the purchase alone must have
  // chosen it, giving level 4 where the first highway gives 3.
  Tap("ContinueButtonEnv");
  EXPECT_EQ(game::TheMenu().leveltoload, 4);
}

TEST_F(EnvSelectionTest, ShortOfCoinsTheQuestionStaysBehindTheShopOffer) {
  ProfileStore::WriteInt("Currency", 10);
  OpenHighways();
  Tap("UnlockButton02");
  Tap("ConfirmPanelConfirm");
  EXPECT_EQ(Alpha("ResourcesPanel"), 1.0f);
  EXPECT_EQ(Alpha("ConfirmPanel"), 1.0f);
  // The refused purchase must leave both the lock and the 10 coins as they were.
  EXPECT_EQ(ProfileStore::ReadInt("ENV2"), 0);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 10);
  Tap("ResourcesPanelOk");
  EXPECT_EQ(Alpha("PurchasePanel"), 1.0f);
}

}  // namespace
