// A returning player's tour from the splash through the menus to a run's results, headless,
// with a development ad simulator that notes each request with the scene it came from: every
// placement asks for its ad on its own screen, and no screen asks for one it should not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ads/development_ads.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/culture.h"
#include "engine/ui/event_system.h"
#include "game/ads/ad_simulator.h"
#include "game/ads/ads_sampler_controller.h"
#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/game_scene_test.h"

using game::ProfileStore;

namespace {

class SceneNotingAds : public game::AdSimulator {
 public:
  std::vector<std::string> seen;
  bool bannerShown = false, bannerExists = false;
  void CreateBanner(game::TypeBanner t, game::BannerPosition p) override {
    Note(std::string("create banner ") + game::Name(t) + " " + game::Name(p));
    bannerExists = true;
    bannerShown = true;
  }
  void ShowBanner() override {
    Note("show banner");
    bannerShown = bannerExists;
  }
  void HideBanner() override {
    Note("hide banner");
    bannerShown = false;
  }
  void ShowInterstitial() override { Note("interstitial"); }
  void ShowReward(std::function<void(bool)> onRewardClosed) override {
    Note("rewarded video");
    onRewardClosed(true);
  }
  void ShowToast(const std::string& m) override { Note("toast " + m); }

 private:
  void Note(const std::string& what) {
    seen.push_back(engine::SceneManager::GetActiveScene().name() + ": " + what);
  }
};

class AdPlacementsTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    engine::Culture::SetCurrent("en-US");
    GameSceneTest::SetUp();
    game::ApiAds::Reset();
    game::ApiAds::SetSimulatorFactory([this] { return &ads; });
  }
  void TearDown() override {
    game::ApiAds::Reset();
    GameSceneTest::TearDown();
  }
  void StepUntil(const std::function<bool()>& done, double seconds, const char* what) {
    // `done` may act (a tap): it is asked once a frame and never again once it said yes.
    bool finished = done();
    for (double t = 0.0; t < seconds && !finished; t += 0.02) {
      h.Step();
      finished = done();
    }
    ASSERT_TRUE(finished) << what;
  }
  void Tap(const std::string& name) {
    ASSERT_TRUE(engine::ui::EventSystem::Tap(name)) << name;
    h.Step(20);
  }
  static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

  // A returning player on the fourth opening (even: the house interstitial), past the menu
  // guides and the driving tutorial.
  void ReturningPlayer() {
    for (const char* key : {"FirstTime", "GameplayTutorial", "Info-Awards", "Info-AwardsRacing",
                            "MenuTutorial", "FreeModeUnlock"})
      ProfileStore::WriteInt(key, 1);
    ProfileStore::WriteInt("AppShowGameOpen", 3);
    ProfileStore::WriteInt("FUEL", 5);
    ProfileStore::WriteInt("GameMode", 1);
  }
  // The way in: the splash, then the first-start screen a second and a half, then the menu.
  void Launch(const std::function<void()>& onFirstStart = [] {}) {
    h.engine().LoadSceneNow("Splash");
    StepUntil([] { return Scene() == "FirstStart"; }, 10.0, "the splash hands over");
    onFirstStart();
    h.StepSeconds(1.5);
    StepUntil([] { return engine::ui::EventSystem::Tap("ContinueButton"); }, 10.0, "continue");
    StepUntil([] { return Scene() == "MainMenu"; }, 10.0, "the menu opens");
    h.Step(20);
  }
  // From the hub: an endless run on the first highway, until it is under way.
  void StartRun() {
    Tap("PlayButton");
    Tap("SelectEndless");
    Tap("SelectEnv01");
    Tap("ContinueButtonEnv");
    StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 3; }, 15.0,
              "the run loads");
    StepUntil([] { return game::TheRun().gameplay.gameStarted; }, 15.0, "the run starts");
  }
  // A crash, and the results a few seconds on.
  void EndRun() {
    auto* player = h.FindComponent<game::PlayerHandler>("PlayerCar");
    ASSERT_NE(player, nullptr);
    player->OnGameOver(0.1f);
    StepUntil([] { return game::TheRun().gameplay.gameOver; }, 2.0, "the run ends");
    h.StepSeconds(3.0);
  }

  SceneNotingAds ads;
};

TEST_F(AdPlacementsTest, EachScreenAsksForItsAdsFromTheSplashToTheResults) {
  ReturningPlayer();
  Launch([this] {
    EXPECT_TRUE(ads.bannerShown) << "the splash's bottom banner shows on the first-start screen";
  });
  EXPECT_FALSE(ads.bannerShown) << "the first-start screen's top banner waits hidden";

  // The shop's two videos.
  Tap("AddFuelButton");
  Tap("FuelVideoButton");
  Tap("NotificationOkButton");
  Tap("TabFreeCoinsButton");
  Tap("FreeCoinsVideoButton");
  Tap("NotificationOkButton");
  Tap("PurchasePanelBack");
  StartRun();
  EXPECT_TRUE(ads.bannerShown) << "the top banner shows over the run";
  EndRun();
  EXPECT_FALSE(ads.bannerShown) << "the results hide the banner that was showing";
  StepUntil([] { return engine::ui::EventSystem::Tap("DoubleScoreButton"); }, 10.0,
            "the double reward");
  h.Step(5);

  EXPECT_EQ(ads.seen, (std::vector<std::string>{
                          "Splash: create banner BANNER BAWAH_TENGAH", "Splash: hide banner",
                          "Splash: interstitial",  // the house interstitial
                          "Splash: show banner", "FirstStart: create banner BANNER ATAS_TENGAH",
                          "FirstStart: hide banner",
                          "FirstStart: interstitial",  // the house interstitial
                          "MainMenu: rewarded video",  // fuel
                          "MainMenu: rewarded video",  // free coins
                          "MainMenu: interstitial",    // continue on the highway board
                          "MainMenu: show banner",
                          "HighwayDay: hide banner",  // the run's end
                          "HighwayDay: interstitial",
                          "HighwayDay: rewarded video",  // double reward
                      }));
}

TEST_F(AdPlacementsTest, TheSimulatorsBannerLivesFromTheStartUpToTheResultsWhichHideIt) {
  game::ApiAds::Reset();
  content::InstallDevelopmentAds();
  ReturningPlayer();
  auto banner = [] {
    auto* sim = game::AdsSamplerController::instance;
    return sim ? sim->objBanner.get() : nullptr;
  };
  Launch();
  ASSERT_NE(banner(), nullptr) << "made by the start-up, kept across the scenes";
  EXPECT_FALSE(banner()->activeSelf());
  StartRun();
  ASSERT_NE(banner(), nullptr);
  EXPECT_TRUE(banner()->activeSelf()) << "shown over the run";
  EXPECT_EQ(banner()->name(), "BannerSample");
  EndRun();
  ASSERT_NE(banner(), nullptr);
  EXPECT_FALSE(banner()->activeSelf()) << "the results hid it";
}

}  // namespace
