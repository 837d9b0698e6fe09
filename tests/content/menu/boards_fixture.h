#pragma once
// The menu's boards in the main-menu hub, headless, with an ad stand-in that counts the
// interstitials and banners the boards ask for, and the wall clock pinned.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"
#include "game/ads/ad_simulator.h"
#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"
#include "tests/support/game_scene_test.h"

namespace boards_test {

class CountingAds : public game::AdSimulator {
 public:
  int interstitials = 0;
  int banners = 0;
  void CreateBanner(game::TypeBanner, game::BannerPosition) override {}
  void ShowBanner() override { ++banners; }
  void HideBanner() override {}
  void ShowInterstitial() override { ++interstitials; }
  void ShowReward(std::function<void(bool)> onRewardClosed) override { onRewardClosed(true); }
  void ShowToast(const std::string&) override {}
};

class BoardsTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    engine::Culture::SetCurrent("en-US");
    GameSceneTest::SetUp();
    game::ApiAds::Reset();
    game::ApiAds::SetSimulatorFactory([this] { return &ads; });
    // A player who has read the awards explanations: they open over the boards otherwise.
    game::ProfileStore::WriteInt("Info-Awards", 1);
    game::ProfileStore::WriteInt("Info-AwardsRacing", 1);
  }
  void TearDown() override {
    game::ApiAds::Reset();
    GameSceneTest::TearDown();
  }

  // Opens the hub and, through PLAY, the mode board.
  void Open() {
    OpenHub();
    Tap("PlayButton");
  }
  void OpenHub() {
    ASSERT_TRUE(h.engine().LoadSceneNow(1));
    h.Step(2);
  }
  // Taps a control by its object name and lets the fades run.
  void Tap(const std::string& name) {
    ASSERT_TRUE(engine::ui::EventSystem::Tap(name)) << name << " could not be tapped";
    h.Step(20);
  }
  float Alpha(const std::string& name) {
    auto* w = h.FindComponent<engine::ui::Widget>(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? w->alpha : -1.0f;
  }
  bool Active(const std::string& name) {
    engine::GameObject* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o && o->activeInHierarchy();
  }
  static std::string Stamp(long long secondsFromNow) {
    return engine::Culture::Current().FormatDateTime(
        engine::SystemClock::Now().AddSeconds(secondsFromNow));
  }
  static int BuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

  CountingAds ads;
};

}  // namespace boards_test
