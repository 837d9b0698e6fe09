#pragma once
// Every scene of the game, by build index and by name.
namespace engine {
class SceneManager;
}

namespace content {

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
