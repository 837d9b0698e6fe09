#include "content/ads/development_ads.h"

#include "content/ads/ads_sampler_builder.h"
#include "engine/core/engine.h"
#include "game/ads/ads_sampler_controller.h"
#include "game/ads/api_ads.h"

namespace content {

void InstallDevelopmentAds() {
  game::ApiAds::SetSimulatorFactory([]() -> game::AdSimulator* {
    if (game::AdsSamplerController::instance) return game::AdsSamplerController::instance;
    // Without a running engine there is nothing to draw the dummy ads on.
    engine::Engine* engine = engine::Engine::TryGet();
    if (!engine) return nullptr;
    return &ads::BuildAdsSampler(engine->scenes().persistent());
  });
}

}  // namespace content
