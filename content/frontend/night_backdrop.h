#pragma once
// The start-up screens' backdrop: a camera on the evening sky, deep blue overhead fading to a
// warm glow at the horizon, as the highway looks just after sunset.
namespace engine {
class Scene;
}

namespace content {

void BuildNightBackdrop(engine::Scene& scene);

}  // namespace content
