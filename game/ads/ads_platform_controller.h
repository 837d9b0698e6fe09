#pragma once
// The one object the ad library answers: it lives for the whole process under the name
// "AdsPlatformController", hands the library the ad networks' unit identifiers once, and turns
// the library's messages (a rewarded video closed, a cross-promotion banner) into game calls.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/platform/native_messages.h"

namespace game {

class AdsPlatformController : public engine::Component, public engine::NativeMessageReceiver {
 public:
  // One ad network: its sort value for the library and its unit identifiers (blank = unused).
  struct ADS {
    int Sort = 0;
    std::string BANNER;
    std::string INTER;
    std::string REWARD;
  };

  static inline AdsPlatformController* instance = nullptr;

  // Settings.
  int DELAY_ADS = 0;
  bool TEST_ADS = false;
  ADS ADS_ADMOB;
  ADS ADS_STARTAPP;
  ADS ADS_VORNE;
  ADS ADS_APPLOVIN;

  // Run time.
  bool isInitBridge = false;
  std::function<void(bool)> OnRewardClose;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnNativeMessage(std::string_view method, const std::string& argument) override;

  // The configuration the library gets with "Init_Data": compact JSON, fields in this order.
  std::string DataLocal() const;

  void Android_OnRewardClosed(const std::string& argument);
  void Android_BannerJson(const std::string& argument);
};

}  // namespace game
