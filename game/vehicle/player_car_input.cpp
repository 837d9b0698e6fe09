#include "game/vehicle/player_car_input.h"

#include "engine/core/scene.h"
#include "engine/vehicle/vehicle_controller.h"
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
  vc->keyboard = MyInputManager::keyboard;
  if (MyInputManager::keyboard) return;
  MyInputManager::gasinputCheck = vc->speed() < vc->minimumSpeed;
  vc->gasInput = MyInputManager::gasInput;
  vc->brakeInput = MyInputManager::brakeInput;
  vc->steerInput = MyInputManager::steerInput;
  vc->highBeamHeadlightsOn = MyInputManager::horn;
}

}  // namespace game
