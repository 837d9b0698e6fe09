#pragma once
// A small scene that exercises the engine without any game rules: a turning marker, a blinking
// beacon driven by a timed sequence and a frame counter. The headless smoke run opens it.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kSandboxSceneName = "Sandbox";
void BuildSandboxScene(engine::Scene& scene);

}  // namespace content
