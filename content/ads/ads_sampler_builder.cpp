#include "content/ads/ads_sampler_builder.h"

#include "content/ads/dummy_ad_pictures.h"
#include "content/widgets/toast_overlay.h"
#include "engine/core/scene.h"
#include "game/ads/ads_sampler_controller.h"

namespace content::ads {

game::AdsSamplerController& BuildAdsSampler(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject(kAdsSamplerName);
  auto& sampler = object.AddComponent<game::AdsSamplerController>();
  sampler.resources = DummyAdPictures();
  sampler.toast = [](const std::string& message) { ui::ToastOverlay::Show(message); };
  return sampler;
}

}  // namespace content::ads
