/*
 * Reads the ad settings file into an AdsSettings value and hands that to the ad facade.
 * InstallAdsReceiver stores one copy for Installed() to return and puts another inside a factory,
 * so the receiver object is made when ApiAds runs that factory, not during installation.
 */
#include "content/ads/ads_platform_resource.h"

#include "engine/content/content_file.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/ads/api_ads.h"

namespace content {

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
  AdsSettings s;
  engine::ContentFile::Load(file).Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    s.bridgeClass = root.NonEmptyString("bridgeClass");
    s.delayAds = root.Int("delayAds", engine::ValueRange<int>::AtLeast(0));
    s.testAds = root.Bool("testAds");
    s.bannerCacheFolder = root.String("bannerCacheFolder");
    // Empty passes and means no folder; a relative path such as "cache/ads" is refused under this
    // field's name.
    if (!s.bannerCacheFolder.empty() && !s.bannerCacheFolder.is_absolute())
      root.Fail("bannerCacheFolder", "expected an absolute folder, or empty");
    root.Object("networks", [&](engine::ContentObject& networks) {
      // Takes the target by reference, so each call below fills its own member of s with the same
      // four fields.
      auto network = [&](const char* name, game::AdsPlatformController::ADS& ads) {
        networks.Object(name, [&](engine::ContentObject& n) {
          ads.Sort = n.Int("sort");
          ads.BANNER = n.String("banner");
          ads.INTER = n.String("inter");
          ads.REWARD = n.String("reward");
        });
      };
      network("admob", s.admob);
      network("applovin", s.applovin);
      network("vorne", s.vorne);
      network("startapp", s.startapp);
    });
  });
  return s;
}

namespace {
// Built on the first call, so Installed() before any installation gives the defaults: no bridge
// class, delay 0, test ads off.
AdsSettings& InstalledSettings() {
  static AdsSettings settings;
  return settings;
}
}  // namespace

const AdsSettings& AdsSettings::Installed() { return InstalledSettings(); }

void InstallAdsReceiver(const AdsSettings& settings) {
  InstalledSettings() = settings;
  game::ApiAds::classJavaBridge = settings.bridgeClass;
  // The settings are captured by value because the factory may run after the caller's object is
  // gone.
  game::ApiAds::SetReceiverFactory([settings] {
    engine::GameObject& object =
        engine::SceneManager::GetActiveScene().CreateObject("AdsPlatformController");
    // The settings are in place before Awake sends them to the library.
    object.SetActive(false);
    auto& receiver = object.AddComponent<game::AdsPlatformController>();
    receiver.DELAY_ADS = settings.delayAds;
    receiver.TEST_ADS = settings.testAds;
    receiver.ADS_ADMOB = settings.admob;
    receiver.ADS_APPLOVIN = settings.applovin;
    receiver.ADS_VORNE = settings.vorne;
    receiver.ADS_STARTAPP = settings.startapp;
    object.SetActive(true);
  });
}

}  // namespace content
