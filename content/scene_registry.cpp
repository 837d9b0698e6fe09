#include "content/scene_registry.h"

#include "content/sandbox_scene.h"
#include "engine/core/scene_manager.h"

namespace overtake::content {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(-1, kSandboxSceneName, BuildSandboxScene);
}

}  // namespace overtake::content
