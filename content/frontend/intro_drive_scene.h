#pragma once
// The intro drive's scene ("IntroDrive"): the day highway with the guided first drive over it.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kIntroDriveSceneName = "IntroDrive";
void BuildIntroDriveScene(engine::Scene& scene);

}  // namespace content
