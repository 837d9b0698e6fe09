#pragma once
// The main menu (build index 1): the hub and every menu screen.
namespace engine {
class Scene;
}

namespace content {

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace content
