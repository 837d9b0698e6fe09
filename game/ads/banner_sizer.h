#pragma once
// Sits on a dummy banner's canvas and lays the banner out the way the ad library would: a
// 320 × 50 shape scaled by whole factors against an 800 × 480 screen, flush with the chosen
// corner or edge centre. The canvas works in screen pixels so the sizes read as the library's.
#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "game/ads/ad_types.h"

namespace game {

class BannerSizer : public engine::Component {
 public:
  TypeBanner typeBanner = TypeBanner::BANNER;
  BannerPosition position = BannerPosition::BAWAH_TENGAH;

  struct Layout {
    int w = 0;  // banner size in pixels
    int h = 0;
    bool moves = false;  // false for the full-width places: the banner stays where it is
    engine::Vec2 local{0.0f, 0.0f};
  };
  // The banner's size and its centre's place from the screen's centre, for a W × H screen.
  static Layout Compute(BannerPosition position, int W, int H);

  void Start() override;
};

}  // namespace game
