#include "game/ads/ads_platform_controller.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ads/api_ads.h"

namespace game {
namespace {

bool BlankAfterTrimmingSpaces(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// The library answers a video with "1" or a short word; a long or binary argument is not an
// answer.
bool LooksLikeResult(const std::string& argument) {
  constexpr std::size_t kMaxResultBytes = 16;
  if (argument.size() > kMaxResultBytes) return false;
  for (unsigned char c : argument) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  return true;
}

// A method name for the log: one short line of plain characters.
std::string ForLog(std::string_view text) {
  std::string shown(text.substr(0, 64));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
  }
  return shown;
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
    engine::Log::Warn("AdsPlatformController: unknown message ", ForLog(method), " dropped");
  }
}

void AdsPlatformController::Android_OnRewardClosed(const std::string& argument) {
  if (!LooksLikeResult(argument)) {
    // Not an answer at all: the video in progress keeps its callback for the real one.
    engine::Log::Warn("AdsPlatformController: reward message dropped, not a result (",
                      argument.size(), " bytes)");
    return;
  }
  // Taken before it runs: the library may report the same video twice, and a reward is paid
  // once per video.
  std::function<void(bool)> callback = std::exchange(OnRewardClose, nullptr);
  if (!callback) {
    engine::Log::Info("AdsPlatformController: reward message without a video in progress ignored");
    return;
  }
  callback(argument == "1");
}

void AdsPlatformController::Android_BannerJson(const std::string& argument) {
  std::string why;
  if (auto banner = CustomBanner::FromJson(argument, &why)) {
    ApiAds::SetCusBanner(std::move(*banner));
  } else if (!why.empty()) {
    engine::Log::Warn("AdsPlatformController: cross-promotion banner dropped: ", why);
  }
}

}  // namespace game
