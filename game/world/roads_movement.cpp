/*
 * Slides its object backwards each frame by a distance taken from the player car's speed and the
 * run's camera speed. FindPlayer keeps the car it finds, and Update searches again while there is
 * none.
 */
#include "game/world/roads_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/run_state.h"
#include "game/vehicle/chase_camera.h"

namespace game {

namespace {
constexpr float kSpeedToUnits = 0.25f;
}

void RoadsMovement::FindPlayer() {
  for (engine::GameObject* o : gameObject().scene().FindWithTag("Player")) {
    if (auto* car = o->GetComponentInParent<engine::VehicleController>()) {
      thisPlayer = car;
      return;
    }
  }
}

void RoadsMovement::Start() { FindPlayer(); }

void RoadsMovement::Update() {
  if (!thisPlayer) FindPlayer();
  if (!thisPlayer) return;
  // At speed 100 and camera speed 1, a 0.02 s frame gives 100 * 0.25 * 0.02 = 0.5 units.
  float distance =
      thisPlayer->speed() * kSpeedToUnits * engine::Time::deltaTime * TheRun().camera.speed;
  transform().Translate(engine::Vector3::back * distance);
}

}  // namespace game
