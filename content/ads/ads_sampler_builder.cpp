/*
 * Assembles the ad simulator object: its controller gets the map of dummy pictures and a toast
 * callback that lifts the toast canvas above the ads on each message.
 */
#include "content/ads/ads_sampler_builder.h"

#include "content/ads/dummy_ad_pictures.h"
#include "content/widgets/toast_overlay.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_sampler_controller.h"

namespace content::ads {
namespace {
constexpr int kToastOrder = 1000;  // above the dummy ads (998, 999)
}  // namespace

game::AdsSamplerController& BuildAdsSampler(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject(kAdsSamplerName);
  auto& sampler = object.AddComponent<game::AdsSamplerController>();
  sampler.resources = DummyAdPictures();
  sampler.toast = [](const std::string& message) {
    // Show comes before Instance so that an overlay made by this message also gets the order;
    // without an overlay or canvas nothing is raised.
    ui::ToastOverlay::Show(message);
    // The device's toast draws over everything, the library's banners included.
    if (auto* overlay = ui::ToastOverlay::Instance()) {
      if (auto* canvas = overlay->GetComponent<engine::ui::Canvas>())
        canvas->sortOrder = kToastOrder;
    }
  };
  return sampler;
}

}  // namespace content::ads
