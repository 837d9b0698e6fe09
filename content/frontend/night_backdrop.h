#pragma once
// The start-up screens' backdrop: a camera on the evening sky, deep blue overhead fading to a
// warm glow at the horizon, as the highway looks just after sunset.
namespace engine {
class Scene;
}

namespace content {

// `sky`: draw the sky; without it the camera only clears to the evening colour, which is all
// the splash can afford on its very first frame.
void BuildNightBackdrop(engine::Scene& scene, bool sky = true);

}  // namespace content
