#pragma once
// The "AdsPlatformController" resource: the receiver of the ad library's messages with the ad
// settings of data/ads.json.
#include <filesystem>
#include <string>

#include "game/ads/ads_platform_controller.h"

namespace content {

struct AdsSettings {
  std::string bridgeClass;
  int delayAds = 0;
  bool testAds = false;
  game::AdsPlatformController::ADS admob, applovin, vorne, startapp;
  // Where the library keeps the cross-promotion pictures it downloads (absolute; empty on the
  // desktop, where no picture is read).
  std::filesystem::path bannerCacheFolder;

  // Throws engine::ContentError naming the file and field.
  static AdsSettings Load(const std::filesystem::path& file);
  // The settings the receiver was installed with (empty ones before).
  static const AdsSettings& Installed();
};

// Tells ApiAds how to make its receiver and which bridge class to ask for.
void InstallAdsReceiver(const AdsSettings& settings);

}  // namespace content
