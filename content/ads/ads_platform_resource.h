#pragma once
// The "AdsPlatformController" resource: the receiver of the ad library's messages with the ad
// settings of data/ads.json.
#include <filesystem>

#include "game/ads/ads_platform_controller.h"

namespace content {

struct AdsSettings {
  std::string bridgeClass;
  int delayAds = 0;
  bool testAds = false;
  game::AdsPlatformController::ADS admob, applovin, vorne, startapp;

  // Throws engine::ContentError naming the file and field.
  static AdsSettings Load(const std::filesystem::path& file);
};

// Tells ApiAds how to make its receiver and which bridge class to ask for.
void InstallAdsReceiver(const AdsSettings& settings);

}  // namespace content
