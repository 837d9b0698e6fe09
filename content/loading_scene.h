#pragma once
// The loading screen (build index 2), between the menu and a run in both directions.
namespace engine {
class Scene;
}

namespace content {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace content
