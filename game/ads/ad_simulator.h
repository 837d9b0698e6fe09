#pragma once
// The development stand-in for the ad library: dummy banners, a one-second interstitial and a
// rewarded video that always pays, drawn over the game so every ad flow can be played through.
#include <functional>
#include <string>

#include "game/ads/ad_types.h"

namespace game {

class AdSimulator {
 public:
  virtual ~AdSimulator() = default;
  virtual void CreateBanner(TypeBanner type, BannerPosition position) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowReward(std::function<void(bool)> onRewardClosed) = 0;
  // The library's toast, so the player sees "Reward ads not Completed!!" on the desktop too.
  virtual void ShowToast(const std::string& message) = 0;
};

}  // namespace game
