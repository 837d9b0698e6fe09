#include "game/frontend/start_up_ads.h"

#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"

namespace game::start_up_ads {

void Initialise(BannerPosition bannerPosition) {
  ApiAds::Init();
  // The game is played in landscape: the library lays its ads out for that.
  ApiAds::SetOrientationGame(GameOrientation::LANDSCAPE);
  ApiAds::CreateBannerAds(TypeBanner::BANNER, bannerPosition);
  ApiAds::HideBanner();
  ApiAds::CreateRewardVideo();
  ApiAds::CreateInterstitialAds();
  ApiAds::CreateHouseAdsInterstitial();
}

void AfterLoading() {
  ProfileStore::WriteInt("ShowRateUsDialog", 0);
  int openings = ProfileStore::ReadInt("AppShowGameOpen");
  if (openings > 0 && openings % 2 == 0) ApiAds::ShowHouseAdsInterstitial();
  ApiAds::ShowRateUsDialog();
  ApiAds::CheckAppUpdateVersion();
}

}  // namespace game::start_up_ads
