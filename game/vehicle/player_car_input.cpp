#include "game/vehicle/player_car_input.h"

#include "engine/core/scene.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"

namespace game {

void PlayerCarInput::Awake() {
  if (!vehicleController)
    vehicleController = gameObject().GetComponentInParent<engine::VehicleController>();
}

void PlayerCarInput::Start() {
  if (input) return;
  for (auto& o : gameObject().scene().objects()) {
    if ((input = o->GetComponent<MyInputManager>())) return;
  }
}

void PlayerCarInput::FixedUpdate() {
  engine::VehicleController* vc = vehicleController;
  if (!vc || !input) return;
  DriveControls& controls = TheRun().controls;
  // Slower than the minimum along the car's heading: a car knocked backwards is slow too, so a
  // manual car drives out of it instead of rolling back down the road.
  controls.gasinputCheck = vc->forwardSpeed() * 3.6f < vc->minimumSpeed;
  vc->gasInput = controls.gasInput;
  vc->brakeInput = controls.brakeInput;
  vc->steerInput = controls.steerInput;
  vc->highBeamHeadlightsOn = controls.horn;
}

}  // namespace game
