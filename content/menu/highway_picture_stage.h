#pragma once
// How a highway's menu picture is set up: the player's selected car at the start of the road,
// seen from behind and above, as a run opens.
namespace engine {
class Scene;
}

namespace content {

void StageHighwayPicture(engine::Scene& scene);

}  // namespace content
