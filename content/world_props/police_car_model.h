#pragma once
// A police car: a low-poly saloon in black and white with a roof bar of red and blue lamps,
// each lamp a glow-only light with its halo and an emissive lens that flash together.
#include <string>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// The car under `parent` with its PoliceLights; the lamps are "RedLight", "RedHalo",
// "BlueLight" and "BlueHalo".
engine::GameObject& BuildPoliceCar(engine::Scene& scene, engine::Transform& parent,
                                   const std::string& name);

}  // namespace content
