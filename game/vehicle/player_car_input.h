#pragma once
// What the player car's vehicle controller takes from the run's control record every physics
// step, before its own: it reports the minimum-speed check for manual acceleration, then takes
// gas, brake and steering, and the high beams exactly while the horn is held. Keys reach the
// car only by pressing the on-screen controls, so this is the one way from the input to it.
#include "engine/core/component.h"

namespace engine {
class VehicleController;
}

namespace game {

class MyInputManager;

class PlayerCarInput : public engine::Component {
 public:
  engine::VehicleController* vehicleController = nullptr;
  // The scene's driving input; without one (a car on its own) the controller is left alone.
  MyInputManager* input = nullptr;

  // Before the vehicle controller's own physics step.
  int ExecutionOrder() const override { return -50; }
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
