#include "game/ads/ads_platform_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ads/api_ads.h"

namespace game {
namespace {

bool BlankAfterTrimmingSpaces(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void AdsPlatformController::Awake() {
  if (isInitBridge) return;
  isInitBridge = true;
  instance = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  ApiAds::InitBridge(DataLocal());
}

void AdsPlatformController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsPlatformController::OnApplicationPause(bool paused) { ApiAds::ForwardPause(paused); }

void AdsPlatformController::OnApplicationQuit() { ApiAds::ForwardQuit(); }

std::string AdsPlatformController::DataLocal() const {
  nlohmann::ordered_json data = nlohmann::ordered_json::array();
  auto add = [&](const char* id, const std::string& unit, int sort) {
    // Identifiers are sent as configured, spaces and all; only a blank one is left out.
    if (!BlankAfterTrimmingSpaces(unit))
      data.push_back({{"ID", id}, {"UnitID", unit}, {"Sort", sort}});
  };
  struct Network {
    const ADS& ads;
    const char* banner;
    const char* inter;
    const char* reward;
  };
  const Network networks[] = {
      {ADS_ADMOB, "BANNER ADMOB", "INTER ADMOB", "REWARD ADMOB"},
      {ADS_APPLOVIN, "BANNER APPLOVIN", "INTER APPLOVIN", "REWARD APPLOVIN"},
      {ADS_VORNE, "BANNER VORNE", "INTER VORNE", "REWARD VORNE"},
      {ADS_STARTAPP, "BANNER STARTAPP", "INTER STARTAPP", "REWARD STARTAPP"},
  };
  for (const Network& n : networks) {
    add(n.banner, n.ads.BANNER, n.ads.Sort);
    add(n.inter, n.ads.INTER, n.ads.Sort);
    add(n.reward, n.ads.REWARD, n.ads.Sort);
  }
  nlohmann::ordered_json local = {
      {"test_ads", TEST_ADS ? "1" : "0"}, {"delay", std::to_string(DELAY_ADS)}, {"data", data}};
  return local.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AdsPlatformController::OnNativeMessage(std::string_view method, const std::string& argument) {
  if (method == "Android_OnRewardClosed") {
    Android_OnRewardClosed(argument);
  } else if (method == "Android_BannerJson") {
    Android_BannerJson(argument);
  } else {
    engine::Log::Warn("AdsPlatformController: unknown message ", method);
  }
}

void AdsPlatformController::Android_OnRewardClosed(const std::string& argument) {
  // Kept after the call: the library may report the same video more than once.
  if (OnRewardClose) OnRewardClose(argument == "1");
}

void AdsPlatformController::Android_BannerJson(const std::string& argument) {
  if (auto banner = CustomBanner::FromJson(argument)) ApiAds::SetCusBanner(std::move(*banner));
}

}  // namespace game
