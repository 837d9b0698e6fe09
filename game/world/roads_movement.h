#pragma once
// Moves a decoration backwards under a standing car (the menus' showroom road), as fast as
// that car would be driving.
#include "engine/core/component.h"

namespace engine {
class VehicleController;
}

namespace game {

class RoadsMovement : public engine::Component {
 public:
  // The template player car, looked up at start and every frame until found.
  engine::VehicleController* thisPlayer = nullptr;

  void Start() override;
  void Update() override;

 private:
  void FindPlayer();
};

}  // namespace game
