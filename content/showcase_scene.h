#pragma once
// A stretch of lit highway with traffic of every kind rolling along and the camera behind a
// bright car: the look of the game without its rules. The window opens on it until the menus
// exist, and the render tests draw it.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kShowcaseSceneName = "Showcase";
void BuildShowcaseScene(engine::Scene& scene);

}  // namespace content
