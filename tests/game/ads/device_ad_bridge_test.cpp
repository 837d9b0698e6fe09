// The device branch of the ads on a desktop: ApiAds over the Java bridge class, with a Java
// class stand-in that records each static call with its Java argument types.
#include "game/ads/device_ad_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ads/ads_platform_resource.h"
#include "game/ads/api_ads.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::JavaArgument;

// Turns each call into one line of text, for example "SetOrientationGame(int 1;)", so a whole
// session can be compared as a list in order.
class RecordingClass : public engine::JavaClass {
 public:
  explicit RecordingClass(std::vector<std::string>& calls) : calls_(calls) {}
  void CallVoid(const std::string& method, const std::vector<JavaArgument>& args) override {
    std::string call = method + "(";
    // An argument holds one alternative at a time, so at most one of these tests matches. A type
    // not listed here would add nothing to the text.
    for (const JavaArgument& a : args) {
      if (const auto* s = std::get_if<std::string>(&a)) call += "String " + *s + ";";
      if (const auto* i = std::get_if<int32_t>(&a)) call += "int " + std::to_string(*i) + ";";
      if (std::holds_alternative<engine::CurrentActivity>(a)) call += "Activity;";
    }
    calls_.push_back(call + ")");
  }
  bool CallBoolean(const std::string& method) override {
    calls_.push_back(method + "()");
    return true;
  }

 private:
  // A reference, because the bridge owns this object while the test reads the log. The vector must
  // therefore outlive the bridge.
  std::vector<std::string>& calls_;
};

TEST(DeviceAdBridgeTest, EachOperationBecomesOneStaticCallWithTheLibrarysTypes) {
  game::ApiAds::Reset();
  testing_support::SceneHarness harness;
  harness.Load([](engine::Scene&) {});
  content::AdsSettings settings;
  settings.bridgeClass = "com.example.ads.Bridge";
  // The number 5 turns up in the expected JSON as the text "5", while the 1 in admob stays a
  // number under "Sort".
  settings.delayAds = 5;
  settings.admob = {1, "ban", "", ""};
  content::InstallAdsReceiver(settings);
  std::vector<std::string> calls;
  std::string loaded;
  // The bridge asks this factory for a class by name; the name is noted to show that it comes from
  // the installed settings.
  game::ApiAds::UseDeviceBridge(std::make_unique<game::DeviceAdBridge>(
      [&](const std::string& name) -> std::unique_ptr<engine::JavaClass> {
        loaded = name;
        return std::make_unique<RecordingClass>(calls);
      }));
  game::ApiAds::Init();
  game::ApiAds::SetOrientationGame(game::GameOrientation::POTRAIT);
  game::ApiAds::CreateBannerAds(game::TypeBanner::BANNER, game::BannerPosition::BAWAH_TENGAH);
  game::ApiAds::Vibrate(250);
  EXPECT_TRUE(game::ApiAds::IsRewardReady());
  EXPECT_EQ(loaded, "com.example.ads.Bridge");
  // Order and argument types both count. Orientation travels as an int, banner type and position
  // as their names, and the vibration's 250 as a String, although the caller passed a number.
  EXPECT_EQ(
      calls,
      (std::vector<std::string>{
          "Init(Activity;)",
          R"(Init_Data(String {"test_ads":"0","delay":"5","data":[{"ID":"BANNER ADMOB","UnitID":"ban","Sort":1}]};))",
          "SetOrientationGame(int 1;)", "CreateBannerAds(String BANNER;String BAWAH_TENGAH;)",
          "Vibrate(String 250;)", "IsRewardReady()"}));
  // The static facade still holds a bridge that refers to the local log and name, so it is dropped
  // before they go out of scope.
  game::ApiAds::Reset();
}

// A factory that returns null stands for a missing Java class. Init must then leave isInit false,
// and the readiness question answers false without reaching Java.
TEST(DeviceAdBridgeTest, WithoutTheBridgeClassNothingIsCalledAndNoVideoIsReady) {
  game::ApiAds::Reset();
  game::ApiAds::UseDeviceBridge(std::make_unique<game::DeviceAdBridge>(
      [](const std::string&) { return std::unique_ptr<engine::JavaClass>(); }));
  game::ApiAds::Init();
  EXPECT_FALSE(game::ApiAds::isInit);
  EXPECT_FALSE(game::ApiAds::IsRewardReady());
  game::ApiAds::Reset();
}

}  // namespace
