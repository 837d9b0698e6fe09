#pragma once
// The development ad simulator's pictures, drawn in the game's look: banner strips in every
// place the library can put one, a full-screen interstitial card and a rewarded-video card
// whose countdown label sits at "Ad"/"Text". Keyed by their resource names ("DummyAds/...").
#include <map>
#include <string>

#include "engine/core/prefab.h"

namespace content::ads {

std::map<std::string, engine::Prefab> DummyAdPictures();

}  // namespace content::ads
