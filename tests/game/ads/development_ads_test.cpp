/*
 * Exercises the desktop ads from both ends: through the ApiAds facade and through the buttons of
 * the sample panel. Both routes lead to a single AdsSamplerController, which is created on the
 * first request and then reused. The facade is static, so each test resets it before installing
 * the development set-up, and the panel is built only after that. Rewards are answered after
 * simulated time has passed, so the tests step the scene before they look at the outcome.
 */
#include "content/ads/development_ads.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/ads/ads_sampler_builder.h"
#include "content/ads/sample_ads_builder.h"
#include "content/widgets/toast_overlay.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "game/ads/ads_sampler_controller.h"
#include "game/ads/api_ads.h"
#include "game/ads/sample_ads.h"
#include "tests/support/scene_harness.h"

using game::AdsSamplerController;
using game::ApiAds;

namespace {

// The desktop set-up the game starts with: no device bridge, the sampler behind the facade.
class DevelopmentAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApiAds::Reset();
    content::InstallDevelopmentAds();
    engine::ui::EventSystem::Reset();
    h.Load([this](engine::Scene& s) { panel = &content::ads::BuildSampleAdsPanel(s); }, 3, "Road");
    h.Step();
  }
  void TearDown() override { ApiAds::Reset(); }
  // Gives empty text when no overlay exists yet, so callers can compare the result without first
  // checking whether a toast was ever shown.
  std::string Toast() {
    auto* t = content::ui::ToastOverlay::Instance();
    return t ? t->label->text : "";
  }
  testing_support::SceneHarness h{0.02f};
  game::SampleAds* panel = nullptr;
};

TEST_F(DevelopmentAdsTest, RewardVideoThroughTheFacadePays) {
  ASSERT_TRUE(ApiAds::IsDevelopment());
  EXPECT_EQ(AdsSamplerController::instance, nullptr) << "made on first need only";
  std::vector<bool> answers;
  ApiAds::ShowRewardVideo([&](bool ok) { answers.push_back(ok); });
  ASSERT_NE(AdsSamplerController::instance, nullptr);
  engine::GameObject& sampler = AdsSamplerController::instance->gameObject();
  EXPECT_EQ(sampler.name(), "AdsSamplerController");
  // Living in the persistent scene lets the sampler outlast a change of scene.
  EXPECT_EQ(&sampler.scene(), &h.engine().scenes().persistent());
  h.StepSeconds(1.1);
  // Comparing the whole list also catches a callback that runs twice, which a single flag would
  // hide.
  EXPECT_EQ(answers, std::vector<bool>{true});

  // Later calls reach the same sampler.
  ApiAds::ShowInterstitialAds();
  EXPECT_EQ(&AdsSamplerController::instance->gameObject(), &sampler);
  EXPECT_EQ(h.engine().scenes().persistent().FindAll("AdsSamplerController").size(), 1u);
}

TEST_F(DevelopmentAdsTest, PanelButtonsDriveTheSampler) {
  ASSERT_TRUE(engine::ui::EventSystem::Tap("createBanner"));
  ASSERT_NE(AdsSamplerController::instance, nullptr);
  // The pointer is kept across the next taps on purpose: hiding and showing switch this same
  // object off and on and do not build a new one.
  engine::GameObject* banner = AdsSamplerController::instance->objBanner.get();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->name(), "BannerSample");
  EXPECT_TRUE(engine::ui::EventSystem::Tap("hideBanner"));
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_TRUE(engine::ui::EventSystem::Tap("showBanner"));
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_TRUE(engine::ui::EventSystem::Tap("showInterstitials"));
  EXPECT_NE(AdsSamplerController::instance->objInter.get(), nullptr);
}

TEST_F(DevelopmentAdsTest, ShowRewardTellsTheOutcomeWithAToast) {
  panel->showReward();
  h.Step();
  EXPECT_NE(AdsSamplerController::instance->objReward.get(), nullptr);
  // The reward object is already up while the toast is still empty, so the message waits for the
  // outcome and not for the button press.
  EXPECT_EQ(Toast(), "");
  h.StepSeconds(1.1);
  EXPECT_EQ(Toast(), "Reward ads Completed!!");
}

}  // namespace
