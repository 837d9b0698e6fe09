#pragma once
// The police of a chase: the cars that sit behind the player, carried by the player car's
// "PoliceCars" group, and the siren with the red and blue tint at the screen edges.
namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// Fills the player car's "PoliceCars" group (created here if the car has none) with two police
// cars, their clips "Left", "Right", "CloseIn", "DropBack", "Weave" and the group's
// PoliceAnimation, and gives the car's run tracker the police meter.
engine::GameObject& BuildPoliceGroup(engine::Scene& scene, engine::Transform& playerCar);

// The siren object "PoliceSound" and the screen-edge overlay "GuiPoliceLights" under `canvas`.
engine::GameObject& BuildPoliceSound(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace content
