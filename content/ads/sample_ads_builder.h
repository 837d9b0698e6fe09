#pragma once
// The ads test panel: a plate of buttons, one per ad operation, each object named after its
// handler so a session script can tap it ("tap showReward").
namespace engine {
class Scene;
}
namespace game {
class SampleAds;
}

namespace content::ads {

game::SampleAds& BuildSampleAdsPanel(engine::Scene& scene);

}  // namespace content::ads
