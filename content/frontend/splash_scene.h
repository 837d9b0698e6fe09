#pragma once
// The splash loader's scene, the first the app opens ("Splash").
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kSplashSceneName = "Splash";
void BuildSplashScene(engine::Scene& scene);

}  // namespace content
