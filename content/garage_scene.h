#pragma once
// The garage on its own: the showroom, the garage screen and a bar with both wallets. A tool
// scene (opened by name) for looking at the cars and their set-ups away from the hub.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kGarageSceneName = "Garage";
void BuildGarageScene(engine::Scene& scene);

}  // namespace content
