#pragma once
// The ad library's start-up calls, made by the splash and again by the first-start screen:
// the library, its orientation, a hidden banner and the interstitial and video slots; then,
// once the screen has loaded, the house interstitial on every second opening of the app, the
// rating and update prompts.
#include "game/ads/ad_types.h"

namespace game::start_up_ads {

void Initialise(BannerPosition bannerPosition);
// Also ends the splash's "ShowRateUsDialog" window and flushes the profile.
void AfterLoading();

}  // namespace game::start_up_ads
