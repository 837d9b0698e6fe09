#pragma once
// The development stand-in for the ad library: it shows dummy banner, interstitial and
// rewarded-video pictures over every game screen, so each ad placement can be seen and each
// reward flow played through on the desktop. One lives per process, across scene loads.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "game/ads/ad_simulator.h"

namespace game {

class AdsSamplerController : public engine::Component, public AdSimulator {
 public:
  static inline AdsSamplerController* instance = nullptr;

  // The dummy picture shown now, or none.
  engine::Ref<engine::GameObject> objBanner;
  engine::Ref<engine::GameObject> objInter;
  engine::Ref<engine::GameObject> objReward;
  // Countdown of the dummy rewarded ad.
  int32_t CountReward = 5;
  std::function<void(bool)> OnRewardClose;

  // The dummy pictures by resource name ("DummyAds/Banners/SMART_BANNER", ...).
  std::map<std::string, engine::Prefab> resources;
  // Shows a toast the way the device would; set by the content.
  std::function<void(const std::string&)> toast;

  // Which picture answers a request; empty when there is none (the full-width places).
  static std::string BannerResource(TypeBanner type, BannerPosition position, bool landscape);
  static std::string InterstitialResource(bool landscape);
  static std::string RewardResource(bool landscape);
  // Landscape whenever the screen is wider than it is tall.
  static bool Landscape();
  // What the rewarded picture says is left: "1 second remaining", "3 seconds remaining".
  static std::string RemainingText(int seconds);

  void Awake() override;
  void OnDestroy() override;

  void CreateBanner(TypeBanner type, BannerPosition position) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial() override;
  void ShowReward(std::function<void(bool)> onRewardClosed) override;
  void ShowToast(const std::string& message) override;

 private:
  // Builds a picture under this object with its name and canvas order; null without one.
  engine::GameObject* Instantiate(const std::string& resource, const std::string& objectName,
                                  int canvasOrder);
  engine::Routine CloseInterstitial(engine::Ref<engine::GameObject> picture);
  engine::Routine RewardCountdown();

  engine::RoutineId rewardRoutine_ = 0;
};

}  // namespace game
