#pragma once
// Makes the development ad simulator: a persistent object named "AdsSamplerController" that
// holds every dummy ad picture and shows toasts with the game's toast overlay.
namespace engine {
class Scene;
}
namespace game {
class AdsSamplerController;
}

namespace content::ads {

inline constexpr const char* kAdsSamplerName = "AdsSamplerController";

// Builds it in the given scene; it moves itself to the objects that survive scene loads.
game::AdsSamplerController& BuildAdsSampler(engine::Scene& scene);

}  // namespace content::ads
