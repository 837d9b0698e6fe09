/*
 * Wires the test panel's buttons to ApiAds, one operation per handler and with no state of its
 * own. Creating and showing are separate buttons, so the tester decides the order. Only the reward
 * flow does more: it checks readiness first and reports the outcome as a toast.
 */
#include "game/ads/sample_ads.h"

#include "game/ads/api_ads.h"

namespace game {

void SampleAds::createBanner() {
  ApiAds::CreateBannerAds(TypeBanner::BANNER, BannerPosition::BAWAH_TENGAH);
}

void SampleAds::showBanner() { ApiAds::ShowBanner(); }
void SampleAds::hideBanner() { ApiAds::HideBanner(); }
void SampleAds::createReward() { ApiAds::CreateRewardVideo(); }

void SampleAds::showReward() {
  if (!ApiAds::IsRewardReady()) {
    ApiAds::ShowToast("Reward ads not ready!!");
    return;
  }
  // The lambda captures nothing, so it stays valid even if this panel is destroyed before the
  // video closes.
  ApiAds::ShowRewardVideo([](bool completed) {
    ApiAds::ShowToast(completed ? "Reward ads Completed!!" : "Reward ads not Completed!!");
  });
}

void SampleAds::createInterstitials() { ApiAds::CreateInterstitialAds(); }
void SampleAds::showInterstitials() { ApiAds::ShowInterstitialAds(); }
void SampleAds::createInterstitialsHouse() { ApiAds::CreateHouseAdsInterstitial(); }
void SampleAds::showInterstitialsHouse() { ApiAds::ShowHouseAdsInterstitial(); }
void SampleAds::showRate() { ApiAds::ShowRateUsDialogGame(); }
void SampleAds::CreateInterstitialsCP() { ApiAds::CreateInterstitialsCP(); }
void SampleAds::showInterstitialsCP() { ApiAds::ShowInterstitialsCP(); }

}  // namespace game
