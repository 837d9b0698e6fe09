#pragma once
// The game's one door to advertising and the few native services behind the ad library
// (toasts, the store's rating dialog, the privacy page, the update check). On a device every
// operation calls the library's bridge class by name; on the desktop there is no bridge and the
// development simulator answers instead, so banners, interstitials and rewarded videos can be
// seen and every reward flow completed.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/ad_types.h"

namespace game {

class AdBridge;
class AdSimulator;

class ApiAds {
 public:
  // Fully qualified name of the library's bridge class (a build setting).
  static inline std::string classJavaBridge;
  // The bridge was initialised on the device.
  static inline bool isInit = false;

  // Environment wiring, done once by the program before the first operation.
  // A device build hands over its bridge; without one the game runs in the development
  // environment.
  static void UseDeviceBridge(std::unique_ptr<AdBridge> bridge);
  static bool IsDevelopment();
  // Makes the simulator on first need (the simulator keeps itself alive across scenes).
  static void SetSimulatorFactory(std::function<AdSimulator*()> factory);
  // Makes the "AdsPlatformController" receiver when one is needed and none exists.
  static void SetReceiverFactory(std::function<void()> factory);
  // The simulator now in use, or null before the first ad request.
  static AdSimulator* Simulator();
  // Forgets everything (tests; a new process starts here).
  static void Reset();

  static void Init();
  static void InitBridge(const std::string& data);
  static void SetOrientationGame(GameOrientation orientation);
  static void CreateBannerAds(TypeBanner size, BannerPosition position);
  static void ShowBanner();
  static void HideBanner();
  static void CreateInterstitialAds();
  static void ShowInterstitialAds();
  static bool InterstitialIsReady();
  static void CreateRewardVideo();
  static void CreateVideoRewardAds();
  static bool IsRewardReady();
  static void ShowRewardVideo(std::function<void(bool)> onRewardClosed);
  static void CreateHouseAdsInterstitial();
  static void ShowHouseAdsInterstitial();
  static void CreateInterstitialsCP();
  static void ShowInterstitialsCP();
  static void LoadBannerJson();
  static void ShowToast(const std::string& message);
  static void ShowRateUsDialog();
  static void ShowRateUsDialogGame();
  static void CheckAppUpdateVersion();
  static void OpenPrivacyURL();
  static void OpenApplicationPlayStore();
  static void MoreAppOnApplicationPlayStore();
  static void Vibrate(long long mili);
  static void SendDataEventAnalistic(const std::string& name, const std::string& value);
  static void SendDataErorrAnalistic(const std::string& name, const std::string& value);
  static void AFsendLevel(const std::string& level, const std::string& score);
  // The receiver forwards the app's pause, resume and quit.
  static void ForwardPause(bool paused);
  static void ForwardQuit();

  // The cross-promotion banner: reading hands out the stored one (once) and asks the library
  // for the next; the development environment always answers its fixed test banner.
  static std::optional<CustomBanner> cusBanner();
  static void SetCusBanner(std::optional<CustomBanner> banner);

  // The bridge in use on the device, or null.
  static AdBridge* Bridge();
};

}  // namespace game
