#include "game/vehicle/player_car_input.h"

#include "engine/vehicle/vehicle_controller.h"
#include "game/vehicle/my_input_manager.h"

namespace game {

void PlayerCarInput::Awake() {
  if (!vehicleController) vehicleController = gameObject().GetComponentInParent<engine::VehicleController>();
}

void PlayerCarInput::FixedUpdate() {
  engine::VehicleController* vc = vehicleController;
  if (!vc) return;
  vc->keyboard = MyInputManager::keyboard;
  if (MyInputManager::keyboard) return;
  MyInputManager::gasinputCheck = vc->speed() < vc->minimumSpeed;
  vc->gasInput = MyInputManager::gasInput;
  vc->brakeInput = MyInputManager::brakeInput;
  vc->steerInput = MyInputManager::steerInput;
  vc->highBeamHeadlightsOn = MyInputManager::horn;
}

}  // namespace game
