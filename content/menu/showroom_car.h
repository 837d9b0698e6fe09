#pragma once
// A car as the garage shows it: the run's look on a sprung chassis, standing still on the
// turntable, with its CarModifierMainMenu wired to the body, the paint and the four wheels.
#include "content/cars/player_car_record.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {
class CarModifierMainMenu;
}

namespace content {

// The car's root is named "GarageCar" + its key; its body lives under "Chassis".
game::CarModifierMainMenu& BuildShowroomCar(engine::Scene& scene, const PlayerCarRecord& car,
                                            engine::Transform& parent, int layer);

}  // namespace content
