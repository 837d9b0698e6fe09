#pragma once
// The ads test panel: one button per ad operation, so every placement and the reward flow can
// be tried by hand in a development build.
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class SampleAds : public engine::Component {
 public:
  // A status line on the panel; the handlers leave it as it is.
  engine::ui::Label* adStatus = nullptr;

  void createBanner();
  void showBanner();
  void hideBanner();
  void createReward();
  void showReward();
  void createInterstitials();
  void showInterstitials();
  void createInterstitialsHouse();
  void showInterstitialsHouse();
  void showRate();
  void CreateInterstitialsCP();
  void showInterstitialsCP();
};

}  // namespace game
