/*
 * Tests the static ad interface by both of its routes: to a device bridge, replaced by one that
 * writes down each call, and to a simulator when no bridge is set. Answers from the device travel
 * the other way, posted as native messages to the AdsPlatformController object and delivered when
 * the harness steps. A device test therefore sets the bridge, calls Init, posts, and steps before
 * it looks at results. ApiAds keeps its state between tests, so the fixture resets it on both
 * sides of each one.
 */
#include "game/ads/api_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/ads/ads_platform_resource.h"
#include "engine/core/game_object.h"
#include "engine/platform/native_messages.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/ad_simulator.h"
#include "game/ads/ads_platform_controller.h"
#include "tests/support/scene_harness.h"

namespace {

using game::ApiAds;

// The defaulted comparison lets a whole call log be checked against a list in one go, covering
// order, names and arguments.
struct BridgeCall {
  std::string method;
  std::vector<std::string> args;
  bool operator==(const BridgeCall&) const = default;
};

// The device library as the game sees it: records every call by name.
class FakeBridge : public game::AdBridge {
 public:
  // ApiAds takes ownership of the bridge, so the log is the fixture's own vector, held by
  // reference, and stays readable from the test.
  FakeBridge(std::vector<BridgeCall>& calls, bool loads) : calls_(calls), loads_(loads) {}
  bool Load(const std::string& className) override {
    calls_.push_back({"<load>", {className}});
    return loads_;
  }
  void Call(const std::string& method, const std::vector<std::string>& args) override {
    calls_.push_back({method, args});
  }
  // Answers yes to everything, so a "not ready" result in a test has to come from ApiAds and not
  // from here.
  bool CallBool(const std::string& method) override {
    calls_.push_back({method, {}});
    return true;
  }

 private:
  std::vector<BridgeCall>& calls_;
  bool loads_;
};

// Keeps the reward callback instead of calling it, so the test decides when the video ends and
// with what answer.
class FakeSimulator : public game::AdSimulator {
 public:
  std::vector<std::string> seen;
  std::function<void(bool)> reward;
  void CreateBanner(game::TypeBanner t, game::BannerPosition p) override {
    seen.push_back(std::string("banner ") + game::Name(t) + " " + game::Name(p));
  }
  void ShowBanner() override { seen.push_back("show banner"); }
  void HideBanner() override { seen.push_back("hide banner"); }
  void ShowInterstitial() override { seen.push_back("interstitial"); }
  void ShowReward(std::function<void(bool)> cb) override {
    seen.push_back("reward");
    reward = std::move(cb);
  }
  void ShowToast(const std::string& m) override { seen.push_back("toast " + m); }
};

// Blank ids are mixed in on purpose. Of the nine ids only ca-banner, ca-reward and sa-inter reach
// the bridge, so applovin vanishes altogether, while the spaces around ca-reward are passed on as
// they are.
content::AdsSettings Settings() {
  content::AdsSettings s;
  s.bridgeClass = "com.example.Bridge";
  s.delayAds = 30;
  s.testAds = true;
  s.admob = {1, "ca-banner", "", " ca-reward "};
  s.applovin = {2, "   ", "", ""};
  s.startapp = {4, "", "sa-inter", ""};
  return s;
}

class ApiAdsTest : public ::testing::Test {
 protected:
  // The reset clears what an earlier test left. The receiver is installed after the load so that
  // it has a scene to live in.
  void SetUp() override {
    ApiAds::Reset();
    harness_.engine().AddSystem(&pump_);
    harness_.Load([](engine::Scene&) {});
    content::InstallAdsReceiver(Settings());
  }
  void TearDown() override { ApiAds::Reset(); }

  void UseDevice(bool loads = true) {
    ApiAds::UseDeviceBridge(std::make_unique<FakeBridge>(calls_, loads));
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> m;
    for (const BridgeCall& c : calls_) m.push_back(c.method);
    return m;
  }

  testing_support::SceneHarness harness_;
  engine::NativeMessagePump pump_;
  std::vector<BridgeCall> calls_;
};

TEST_F(ApiAdsTest, OnADeviceInitCallsInitThenInitDataOnceAndOnlyOnce) {
  UseDevice();
  ApiAds::Init();
  ApiAds::Init();
  EXPECT_EQ(Methods(), (std::vector<std::string>{"<load>", "Init", "Init_Data"}));
  EXPECT_EQ(calls_[0].args, std::vector<std::string>{"com.example.Bridge"});
  // The test flag and the delay travel as strings ("1" and "30"), the sort order as a bare number,
  // and each entry's ID joins the kind of ad with the network's name.
  EXPECT_EQ(
      calls_[2].args,
      std::vector<std::string>{
          R"({"test_ads":"1","delay":"30","data":[{"ID":"BANNER ADMOB","UnitID":"ca-banner","Sort":1},)"
          R"({"ID":"REWARD ADMOB","UnitID":" ca-reward ","Sort":1},{"ID":"INTER STARTAPP","UnitID":"sa-inter","Sort":4}]})"});
  ASSERT_NE(engine::GameObject::Find("AdsPlatformController"), nullptr);
}

TEST_F(ApiAdsTest, OnADeviceEachOperationMakesItsBridgeCallWithItsArguments) {
  UseDevice();
  ApiAds::Init();
  // Drops the load and the two Init calls, so the list below holds only what the operations send.
  calls_.clear();
  ApiAds::SetOrientationGame(game::GameOrientation::POTRAIT);
  ApiAds::SetOrientationGame(game::GameOrientation::LANDSCAPE);
  ApiAds::CreateBannerAds(game::TypeBanner::SMART_BANNER, game::BannerPosition::BAWAH_TENGAH);
  // Too large for 32 bits, so a narrowing anywhere on the way would change the digits.
  ApiAds::Vibrate(1234567890123LL);
  ApiAds::AFsendLevel("3", "900");
  ApiAds::ShowToast("Reward ads not Completed!!");
  EXPECT_EQ(calls_, (std::vector<BridgeCall>{{"SetOrientationGame", {"1"}},
                                             {"SetOrientationGame", {"2"}},
                                             {"CreateBannerAds", {"SMART_BANNER", "BAWAH_TENGAH"}},
                                             {"Vibrate", {"1234567890123"}},
                                             {"AFLevelSender", {"3", "900"}},
                                             {"ShowToast", {"Reward ads not Completed!!"}}}));
}

TEST_F(ApiAdsTest, TheReceiverForwardsPauseResumeAndQuitAcrossSceneLoads) {
  UseDevice();
  ApiAds::Init();
  harness_.Load([](engine::Scene&) {});  // another scene: the receiver stays
  harness_.Step();
  calls_.clear();
  harness_.engine().SendApplicationPause(true);
  harness_.engine().SendApplicationPause(false);
  harness_.engine().SendApplicationQuit();
  EXPECT_EQ(Methods(), (std::vector<std::string>{"onPause", "onResume", "onDestroy"}));
}

TEST_F(ApiAdsTest, ABridgeThatFailsToLoadLeavesEveryOperationSilentAndNoVideoReady) {
  UseDevice(/*loads=*/false);
  ApiAds::Init();
  ApiAds::ShowBanner();
  bool called = false;
  // With no library to show a video, the callback is not called at all; the caller gets no false
  // answer either.
  ApiAds::ShowRewardVideo([&](bool) { called = true; });
  EXPECT_FALSE(ApiAds::IsRewardReady());
  EXPECT_FALSE(ApiAds::InterstitialIsReady());
  EXPECT_EQ(Methods(), std::vector<std::string>{"<load>"});
  EXPECT_FALSE(called);
}

TEST_F(ApiAdsTest, TheRewardMessageCallsTheStoredCallbackWithWhetherItWasEarned) {
  UseDevice();
  ApiAds::Init();
  // Only the exact text "1" counts as earned. Every round stores a new callback because an answer
  // uses up the one before.
  for (auto [argument, earned] :
       {std::pair{"1", true}, {"0", false}, {"", false}, {"true", false}}) {
    std::vector<bool> results;
    ApiAds::ShowRewardVideo([&](bool e) { results.push_back(e); });
    EXPECT_EQ(calls_.back().method, "ShowRewardVideo");
    engine::NativeMessages::Post("AdsPlatformController", "Android_OnRewardClosed", argument);
    harness_.Step();
    EXPECT_EQ(results, std::vector<bool>{earned}) << "'" << argument << "'";
  }
}

TEST_F(ApiAdsTest, AVideoPaysOnceHoweverOftenTheLibraryReportsItAndGarbageLosesNothing) {
  UseDevice();
  ApiAds::Init();
  int paid = 0;
  ApiAds::ShowRewardVideo([&](bool earned) { paid += earned ? 1 : 0; });
  // Not answers: a long text, binary bytes. The video in progress still waits for its answer.
  engine::NativeMessages::Post("AdsPlatformController", "Android_OnRewardClosed",
                               std::string(5000, '1'));
  // The length is given because the text holds a zero byte; without it the string would end after
  // "1" and pass for a real reward.
  engine::NativeMessages::Post("AdsPlatformController", "Android_OnRewardClosed",
                               std::string("1\0\x01", 3));
  harness_.Step();
  EXPECT_EQ(paid, 0);
  // All three wait in the queue for the same step, and the first uses up the callback. That it
  // pays at all proves the two bad messages left the callback in place, which the zero above could
  // not show, as an answer of false adds nothing either.
  for (int i = 0; i < 3; ++i)
    engine::NativeMessages::Post("AdsPlatformController", "Android_OnRewardClosed", "1");
  harness_.Step();
  EXPECT_EQ(paid, 1) << "a repeated reward message pays once";
  ApiAds::ShowRewardVideo([&](bool earned) { paid += earned ? 1 : 0; });
  engine::NativeMessages::Post("AdsPlatformController", "Android_OnRewardClosed", "1");
  harness_.Step();
  EXPECT_EQ(paid, 2) << "the next video pays again";
}

TEST_F(ApiAdsTest, ABannerMessageIsKeptOnlyWhenComplete) {
  UseDevice();
  ApiAds::Init();
  // Comparing the first three rows, a message without desc is kept, but one that also lacks imgUrl
  // is not.
  struct Case {
    std::string json;
    bool kept;
  } cases[] = {
      {R"({"id":"7","com":"com.a","title":"A","desc":"d","imgUrl":"http://x/a.png"})", true},
      {R"({"id":"7","com":"com.a","title":"","imgUrl":"http://x/a.png"})",
       true},  // an empty title is a title
      {R"({"id":"7","com":"com.a","title":"A"})", false},
      {R"({"com":" ","title":"A","imgUrl":"u"})", false},
      {R"({"com":"com.a","imgUrl":"u"})", false},
      {"", false},
      {"not json", false},
      {"[1,2]", false},
      {R"({"com":"com.a","title":")" + std::string(5000, 'T') + R"(","imgUrl":"u"})", false},
      {std::string(20000, ' '), false},
  };
  for (const Case& c : cases) {
    // Clears the banner kept from the row before, which a rejected message might otherwise leave
    // to be found.
    ApiAds::SetCusBanner(std::nullopt);
    engine::NativeMessages::Post("AdsPlatformController", "Android_BannerJson", c.json);
    harness_.Step();
    calls_.clear();
    std::optional<game::CustomBanner> first = ApiAds::cusBanner();
    EXPECT_EQ(first.has_value(), c.kept) << c.json;
    EXPECT_FALSE(ApiAds::cusBanner().has_value()) << "handed out once: " << c.json;
    // Each of the two cusBanner calls asks the bridge anew, whether or not there is a banner to
    // hand out.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"LoadBannerJson", "LoadBannerJson"}));
  }
}

TEST_F(ApiAdsTest, InDevelopmentTheSimulatorAnswersAndVideosAreAlwaysReady) {
  FakeSimulator sim;
  int made = 0;
  // No bridge is set in this test, which is what sends the calls to the simulator.
  ApiAds::SetSimulatorFactory([&] {
    ++made;
    return &sim;
  });
  ApiAds::Init();
  EXPECT_FALSE(ApiAds::isInit);
  EXPECT_TRUE(ApiAds::IsRewardReady());
  EXPECT_TRUE(ApiAds::InterstitialIsReady());
  ApiAds::CreateBannerAds(game::TypeBanner::BANNER, game::BannerPosition::ATAS_TENGAH);
  ApiAds::HideBanner();
  ApiAds::ShowInterstitialAds();
  ApiAds::ShowHouseAdsInterstitial();
  ApiAds::ShowToast("hello");
  bool earned = false;
  ApiAds::ShowRewardVideo([&](bool e) { earned = e; });
  // Calling an empty std::function throws, so the test stops here if the callback never arrived.
  ASSERT_TRUE(sim.reward);
  sim.reward(true);
  EXPECT_TRUE(earned);
  EXPECT_EQ(sim.seen,
            (std::vector<std::string>{"banner BANNER ATAS_TENGAH", "hide banner", "interstitial",
                                      "interstitial", "toast hello", "reward"}));
  // The factory ran once although several operations used the simulator, so ApiAds keeps the
  // pointer it was given.
  EXPECT_EQ(made, 1);
  auto banner = ApiAds::cusBanner();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->title, "Tes App Banner Custom");
  EXPECT_EQ(banner->com, "Tes.app");
  EXPECT_EQ(banner->imgUrl, "Tes");
  // Unlike a banner from the device, the development sample is not used up by the first request.
  EXPECT_TRUE(ApiAds::cusBanner().has_value());
}

// Reads the real ads.json from a directory fixed at build time. Only the bridge class is checked;
// the ad ids are not.
TEST_F(ApiAdsTest, TheShippedAdSettingsLoad) {
  content::AdsSettings s =
      content::AdsSettings::Load(std::filesystem::path(OVERTAKE_CONTENT_DATA_DIR) / "ads.json");
  EXPECT_FALSE(s.bridgeClass.empty());
}

}  // namespace
