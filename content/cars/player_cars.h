#pragma once
// The player car templates: each builds a complete, drivable car in a scene, with its run
// tracker (PlayerHandler) and performance profile (CarModifier) wired to its parts. Control is
// off and the engine stopped when the car is built; the start sequence hands them over.
//
// The car's parts, by object name: "Body" (the painted shell), "Trim", "BrakeLights",
// "TailLightL/R", "Headlights", "HighBeams", wheel mounts "FL", "FR", "RL", "RR" (WheelCollider
// and VehicleWheel) with their drawn wheels "FLWheel" ... holding the 16 rim styles "Rim01" ..
// "Rim16", "SkidmarksRL/RR", "NosEffect", "SpeedParticles", "CrashSound", "NearMissSound",
// "SkidSound", camera anchors "CameraChase", "CameraFar", "CameraBonnet" (tags "Camera",
// "Camera02", "Camera03") and the empty group "PoliceCars".
#include <vector>

#include "content/cars/car_look.h"
#include "content/cars/player_car_record.h"
#include "engine/core/prefab.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

inline constexpr float kPlayerCarMass = 1450.0f;

engine::GameObject& BuildPlayerCar(engine::Scene& scene, const PlayerCarRecord& car,
                                   engine::Transform* parent = nullptr);
// One template per car, in the table's (garage) order.
std::vector<engine::Prefab> PlayerCarPrefabs(const std::vector<PlayerCarRecord>& cars);

}  // namespace content
