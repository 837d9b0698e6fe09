/*
 * Shows one cross-promotion offer and opens its link when tapped. Show takes a banner through
 * ApiAds::cusBanner, keeps it in customBanner and fills the label and, on a device, the sprite;
 * OnClickCPMini later works out its address from that same field. Whether the widget is visible is
 * kept only in the transform's scale.
 */
#include "game/ads/cross_promo_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/app_packages.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ads/api_ads.h"
#include "game/ads/cross_promo_picture.h"
#include "game/core/profile_store.h"

namespace game {

void CrossPromoController::Awake() { Instance = this; }

// Clears Instance only while it still points here, so destroying an old controller after a newer
// one's Awake leaves the newer pointer intact.
void CrossPromoController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CrossPromoController::Start() {
  SetShown(false);
  if (showOnStart) Show();
}

void CrossPromoController::SetShown(bool shown) {
  transform().SetLocalScale(engine::Vec3(shown ? 1.0f : 0.0f));
}

bool CrossPromoController::Shown() const { return transform().localScale().x > 0.0f; }

void CrossPromoController::Hide() { SetShown(false); }

void CrossPromoController::Show() {
  // Tested before the banner is read, because reading hands out the stored one: with the counter
  // at 2, nothing is used up.
  if (ProfileStore::ReadInt("AppShowGameOpen") < kFirstLaunchShown) return;
  customBanner = ApiAds::cusBanner();
  if (!customBanner) {
    SetShown(false);
    return;
  }
  if (customBanner->imgUrl.empty() || customBanner->title.empty()) return;
  if (textView) textView->text = customBanner->title;
  // The development environment's test banner has no picture file.
  if (!ApiAds::IsDevelopment()) {
    std::string why;
    auto picture = LoadCrossPromoPicture(customBanner->imgUrl, cacheFolder, &why);
    if (!picture) {
      engine::Log::Warn("cross-promotion picture not shown: ", why);
      return;
    }
    if (image) {
      image->texture = std::move(picture);
      image->icon = engine::ui::Icon::None;
      image->color = engine::Vec4(1.0f);
    }
  }
  SetShown(true);
}

std::string CrossPromoController::ClickAddress(const std::string& com) {
  if (com.starts_with("http")) {
    // Only a secure web address, and only one the platform would open.
    if (com.starts_with("https://") && engine::PlatformServices::IsOpenableUrl(com)) return com;
    return {};
  }
  return engine::AppPackages::StorePage(com);
}

void CrossPromoController::OnClickCPMini() {
  if (!customBanner) return;
  std::string address = ClickAddress(customBanner->com);
  if (address.empty()) {
    engine::Log::Warn("cross-promotion banner not opened: its link is neither https nor an app");
    return;
  }
  engine::PlatformServices::OpenUrl(address);
}

}  // namespace game
