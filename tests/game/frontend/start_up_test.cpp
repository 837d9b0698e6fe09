// The way in: the splash loader and the first-start screen, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/platform/culture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"
#include "game/frontend/first_start_scene.h"
#include "game/frontend/menu_state.h"
#include "tests/support/game_scene_test.h"

using engine::SceneManager;
using game::ProfileStore;

namespace {

// The device's ad library, as far as the start-up screens talk to it.
class RecordingBridge : public game::AdBridge {
 public:
  // The bridge is handed over as a unique_ptr, so a test keeps no pointer to it. It records
  // through a reference into the fixture's own vector, which must outlive the bridge.
  explicit RecordingBridge(std::vector<std::string>& calls) : calls_(calls) {}
  bool Load(const std::string&) override { return true; }
  void Call(const std::string& method, const std::vector<std::string>&) override {
    calls_.push_back(method);
  }
  bool CallBool(const std::string&) override { return false; }

 private:
  std::vector<std::string>& calls_;
};

// Each test loads a scene, lets time pass, and then reads three things: the profile keys, the
// labels and the names of the ad calls recorded in calls.
class StartUpTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game::ApiAds::Reset();
    game::ApiAds::UseDeviceBridge(std::make_unique<RecordingBridge>(calls));
  }
  // The ad API and the culture are global, so both are put back here. Otherwise a test that chose
  // de-DE would change the number texts of the tests after it.
  void TearDown() override {
    game::ApiAds::Reset();
    engine::Culture::SetCurrent("en-US");
    GameSceneTest::TearDown();
  }
  // Counts by method name alone, since the bridge drops the arguments. A name that was never
  // called gives 0, which is how a test shows that an ad did not appear.
  int Count(const std::string& method) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
  }
  // The label is used without a null check, so the scene that holds it must be loaded first.
  std::string Text(const char* label) { return h.FindComponent<engine::ui::Label>(label)->text; }
  std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
  game::FirstStartScene& Screen() {
    return *h.FindComponent<game::FirstStartScene>("FirstStartScene");
  }
  std::vector<std::string> calls;
};

TEST_F(StartUpTest, TheSplashCountsTheLaunchFillsItsBarAndOpensTheFirstStartScreen) {
  h.engine().LoadSceneNow("Splash");
  h.Step();
  EXPECT_EQ(ProfileStore::ReadInt("AppShowGameOpen"), 1);
  // The splash raises this flag at launch. It reads 0 again once the first-start screen is open
  // and the dialog has been asked for exactly once.
  EXPECT_EQ(ProfileStore::ReadInt("ShowRateUsDialog"), 1);
  h.StepSeconds(2.5);
  // The bar takes about five seconds to fill, so 2.5 s gives 2.5 / 5 = 0.5. The tolerance leaves
  // room for the extra single step taken before.
  EXPECT_NEAR(h.FindComponent<engine::ui::Sprite>("LoadingBar")->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(Count("Init"), 1) << "the ad library starts a second in";
  EXPECT_EQ(Count("CreateHouseAdsInterstitial"), 1);
  h.StepSeconds(3.0);
  EXPECT_EQ(ActiveScene(), "FirstStart");
  EXPECT_EQ(ProfileStore::ReadInt("ShowRateUsDialog"), 0);
  EXPECT_EQ(Count("ShowRateUsDialog"), 1);
  EXPECT_EQ(Count("ShowBanner"), 1);
  EXPECT_EQ(Count("ShowHouseAdsInterstitial"), 0) << "the first opening is odd";
}

TEST_F(StartUpTest, EverySecondOpeningShowsTheHouseInterstitialOnBothScreens) {
  // One opening is already stored, so this launch raises the count to 2. An even count brings the
  // interstitial; the test above ends on 1 and gets none.
  ProfileStore::WriteInt("AppShowGameOpen", 1);
  h.engine().LoadSceneNow("Splash");
  h.StepSeconds(5.6);
  EXPECT_EQ(ProfileStore::ReadInt("AppShowGameOpen"), 2);
  EXPECT_EQ(Count("ShowHouseAdsInterstitial"), 1);
  // The splash accounts for the first interstitial. The first-start screen asks for its own a
  // little later, so the total goes from 1 to 2 within these 1.6 s.
  h.StepSeconds(1.6);
  EXPECT_EQ(Count("ShowHouseAdsInterstitial"), 2);
  EXPECT_EQ(Count("ShowBanner"), 1) << "the first-start screen shows no banner";
}

TEST_F(StartUpTest, AFirstLaunchShowsTheGiftAndContinueWritesTheFirstProfile) {
  // German groups thousands with a dot, so a grouped format would give 5.000 here. That makes the
  // plain 5000 below a real check of the format.
  engine::Culture::SetCurrent("de-DE");
  // These three old values are treated differently on Continue: Currency goes from 999 to 5000 and
  // AWARDPOINTS from 7 to 20, while SportsRims keeps its 3.
  ProfileStore::WriteInt("Currency", 999);
  ProfileStore::WriteInt("AWARDPOINTS", 7);
  ProfileStore::WriteInt("SportsRims", 3);
  h.engine().LoadSceneNow("FirstStart");
  h.Step();
  EXPECT_EQ(Text("GiftGoldAmount"), "5000") << "F0 has no thousands separator";
  EXPECT_TRUE(ProfileStore::Contains("FuelTime"));
  EXPECT_TRUE(ProfileStore::Contains("DailyBonus"));
  EXPECT_FALSE(h.Find("ContinueControls")->activeSelf());
  // Tap returns false here because the button's parent is inactive, so a player cannot continue
  // before the menu has begun to load.
  EXPECT_FALSE(engine::ui::EventSystem::Tap("ContinueButton"));
  h.StepSeconds(2.1);
  EXPECT_TRUE(h.Find("ContinueControls")->activeSelf()) << "offered once the menu is loading";
  EXPECT_EQ(ActiveScene(), "FirstStart") << "the menu waits, held";
  EXPECT_EQ(ProfileStore::ReadInt("NewUpdate"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("SELECTEDCAR"), 0);

  ASSERT_TRUE(engine::ui::EventSystem::Tap("ContinueButton"));
  EXPECT_TRUE(game::TheMenu().firstTimePanel.firstTimeCheck);
  EXPECT_TRUE(game::TheMenu().firstStart.showTutorial);
  struct Key {
    const char* key;
    int value;
  };
  // Rims keys with no stored value get a starting one, such as 4 for 458Rims; the others are
  // written whatever they held before.
  for (Key k : {Key{"Controls", 2},
                {"Difficulty", 0},
                {"AccType", 0},
                {"QUALITY", 0},
                {"FirstTime", 1},
                {"Currency", 5000},
                {"AWARDPOINTS", 20},
                {"FUEL", 10},
                {"FreeModeUnlock", 1},
                {"AWARDSCOMPLETED", 0},
                {"ChallengeModeUnlock", 1},
                {"MartinRims", 1},
                {"SportsRims", 3},
                {"458Rims", 4},
                {"MustangRims", 8}}) {
    SCOPED_TRACE(k.key);
    // ReadInt gives 0 for a missing key, so a value check alone would pass for Difficulty or
    // QUALITY even if Continue had never written them.
    EXPECT_TRUE(ProfileStore::Contains(k.key));
    EXPECT_EQ(ProfileStore::ReadInt(k.key), k.value);
  }
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("VOLUME"), 1.0f);
  h.Step(2);
  EXPECT_EQ(ActiveScene(), "IntroDrive") << "a first launch drives the intro before the hub";
}

TEST_F(StartUpTest, TheMigrationKeepsRimsUpToNineAndResetsLargerOnes) {
  struct Case {
    const char* key;
    int stored;
    int after;
  };
  // The limit lies between 9 and 10: 9 stays, 10 becomes 6 and 16 becomes 4. The reset value
  // belongs to the key, not to the amount stored. A stored 0 is a valid value and stays 0.
  const Case cases[] = {
      {"MartinRims", 9, 9}, {"SportsRims", 10, 6}, {"458Rims", 16, 4}, {"MustangRims", 0, 0}};
  for (const Case& c : cases) ProfileStore::WriteInt(c.key, c.stored);
  // NewUpdate is not stored in this test, so the migration runs and puts the selected car back
  // from 3 to 0.
  ProfileStore::WriteInt("SELECTEDCAR", 3);
  h.engine().LoadSceneNow("FirstStart");
  h.Step();
  for (const Case& c : cases) EXPECT_EQ(ProfileStore::ReadInt(c.key), c.after) << c.key;
  EXPECT_EQ(ProfileStore::ReadInt("SELECTEDCAR"), 0);
  EXPECT_FALSE(ProfileStore::Contains("CorvetteRims")) << "the migration adds no rims keys";
}

TEST_F(StartUpTest, AReturningPlayerSeesTheirStatisticsInTheirCulture) {
  engine::Culture::SetCurrent("de-DE");
  // FirstTime marks a player who has been here before, and NewUpdate marks the migration as done.
  // Without the second key the selected car would not keep its 2.
  ProfileStore::WriteInt("FirstTime", 1);
  ProfileStore::WriteInt("NewUpdate", 1);
  ProfileStore::WriteInt("SELECTEDCAR", 2);
  h.engine().LoadSceneNow("FirstStart");
  h.Step();
  EXPECT_EQ(Text("StatsDistance"), "0,00 Kms.");
  EXPECT_EQ(Text("StatsOvertakes"), "0 overtakes.");
  EXPECT_EQ(Text("StatsScore"), "0 score.");
  EXPECT_EQ(Text("StatsHighSpeed"), "0,00 sec.");
  EXPECT_EQ(Text("StatsWrongWay"), "0,00 sec.");
  EXPECT_EQ(Text("StatsGold"), "0 gold coins.");
  EXPECT_FALSE(ProfileStore::Contains("DailyBonus")) << "no first-launch stamps";
  EXPECT_EQ(ProfileStore::ReadInt("SELECTEDCAR"), 2) << "the migration ran before";

  ProfileStore::WriteFloat("Stats_Tdistance", 1234.5f);
  ProfileStore::WriteInt("Stats_Tovertakes", 4321);
  // The statistics are read when the screen opens, so the scene is loaded again to show the new
  // numbers. The distance gets a decimal comma but no thousands separator.
  h.engine().LoadSceneNow("FirstStart");
  h.Step();
  EXPECT_EQ(Text("StatsDistance"), "1234,50 Kms.");
  EXPECT_EQ(Text("StatsOvertakes"), "4321 overtakes.");
  h.StepSeconds(2.1);
  ASSERT_TRUE(engine::ui::EventSystem::Tap("ContinueButton"));
  h.Step(2);
  // A returning player lands in the scene with build index 1, where a first launch goes to
  // IntroDrive.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  // Currency was never stored in this test, so reading 0 shows that Continue did not write the
  // 5000 of a first launch.
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 0) << "no gift for a returning player";
}

}  // namespace
