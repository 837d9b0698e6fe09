#pragma once
// The first-start screen's scene ("FirstStart"): the welcome gift on a first launch, the
// lifetime statistics on every later one.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kFirstStartSceneName = "FirstStart";
// The welcome gift.
inline constexpr int kWelcomeGold = 5000;
inline constexpr int kWelcomeSilver = 20;

void BuildFirstStartScene(engine::Scene& scene);

}  // namespace content
