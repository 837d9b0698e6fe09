#pragma once
// What a player car looks like, built the same for the run and for the garage's showroom: the
// painted shell on a material of the car's own, the trim, the glass with the cabin behind it,
// the brake lamps and the four drawn wheels, each holding every rim style ("Rim01" ..
// "Rim16") with the car's stock style shown.
#include "content/cars/player_car_record.h"
#include "engine/core/mathf.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
}  // namespace engine

namespace content {

inline constexpr int kRimStyleCount = 16;

struct CarLook {
  engine::MeshRenderer* shell = nullptr;       // "Body": its material colour is the paint
  engine::MeshRenderer* brakeLamps = nullptr;  // "BrakeLights": glow while braking
  engine::GameObject* wheels[4] = {};          // "FLWheel", "FRWheel", "RLWheel", "RRWheel"
};

// The body parts go under `body`, the drawn wheels under `wheels` (in a run the vehicle places
// them every frame; in the showroom they stay where the car stands). Every object is put on
// `layer`.
CarLook BuildCarLook(engine::Scene& scene, const PlayerCarRecord& car, engine::GameObject& body,
                     engine::GameObject& wheels, int layer);

}  // namespace content
