#pragma once
// A real gameplay scene, headless, whose run is ended on demand with chosen statistics, and a
// stand-in for the development ad simulator whose rewarded video answers at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/culture.h"
#include "game/ads/ad_simulator.h"
#include "game/ads/api_ads.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/modes/mode_racing.h"
#include "game/results/gui_game_over.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/game_scene_test.h"

namespace results_test {

class InstantAds : public game::AdSimulator {
 public:
  bool rewardEarned = true;
  std::vector<std::string> toasts;
  int rewardsShown = 0;
  void CreateBanner(game::TypeBanner, game::BannerPosition) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial() override {}
  void ShowReward(std::function<void(bool)> onRewardClosed) override {
    ++rewardsShown;
    onRewardClosed(rewardEarned);
  }
  void ShowToast(const std::string& message) override { toasts.push_back(message); }
};

struct RunStats {
  float score = 0.0f;
  float distance = 0.0f;
  int nearMisses = 0;
  float highSpeedTotal = 0.0f;
  float oppositeDirectionTotal = 0.0f;
  int bonusCoins = 0;
  bool crashed = true;
};

class ResultsTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    game::ResetRun();
    engine::Culture::SetCurrent("en-US");
    GameSceneTest::SetUp();
    game::ApiAds::Reset();
    game::ApiAds::SetSimulatorFactory([this] { return &ads; });
  }
  void TearDown() override {
    game::ApiAds::Reset();
    GameSceneTest::TearDown();
  }

  // Loads the highway in `mode`; `outcome` runs after the scene's own resets.
  void StartRun(int mode, const std::function<void()>& outcome = {}) {
    game::ProfileStore::WriteInt("GameMode", mode);
    // A practised player: the first-run lesson would pause the run it ends.
    game::ProfileStore::WriteInt("GameplayTutorial", 1);
    h.engine().LoadSceneNow(3);
    h.Step(2);
    results = h.FindComponent<game::GUI_GameOver>("ResultsPanel");
    ASSERT_NE(results, nullptr);
    player = results->gamePlayHandler->player->GetComponentInChildren<game::PlayerHandler>(true);
    ASSERT_NE(player, nullptr);
    if (outcome) outcome();
  }
  // Ends the run with these statistics, as the tracker leaves them once the run is over.
  void EndRun(const RunStats& s) {
    game::TheRun().player.collisionOccured = s.crashed;
    player->OnGameOver(0.1f);
    StepUntil([] { return game::TheRun().gameplay.gameOver; }, 1.0);
    player->score = s.score;
    player->distance = s.distance;
    player->nearMisses = s.nearMisses;
    player->highSpeedTotal = s.highSpeedTotal;
    player->oppositeDirectionTotal = s.oppositeDirectionTotal;
    game::TheRun().player.bonusCoinsCounter = s.bonusCoins;
  }
  // Steps frames until `done` holds; fails the test after `limit` seconds of frames.
  void StepUntil(const std::function<bool()>& done, double limit) {
    for (int frames = 0; !done(); ++frames) {
      ASSERT_LT(frames * h.frameTime(), limit) << "gave up waiting";
      h.Step();
    }
  }
  void StepToPaid() {
    StepUntil([this] { return results->coinsPaid; }, 10.0);
  }
  // The payment and everything after it: the offer, the notices, the rate-us wait, the grant.
  void StepToEnd() {
    StepToPaid();
    h.StepSeconds(2.0);
  }

  InstantAds ads;
  game::GUI_GameOver* results = nullptr;
  game::PlayerHandler* player = nullptr;
};

}  // namespace results_test
