#include "content/scene_registry.h"

#include "content/sandbox_scene.h"
#include "content/showcase_scene.h"
#include "engine/core/scene_manager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(-1, kSandboxSceneName, BuildSandboxScene);
  scenes.Register(-1, kShowcaseSceneName, BuildShowcaseScene);
}

}  // namespace content
