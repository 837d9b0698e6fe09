#pragma once
// Shows a car's low-beam and high-beam lamps while its vehicle controller has them switched on
// (the gameplay controller switches the low beams on at night, the horn button the high beams).
#include <vector>

#include "engine/core/component.h"

namespace engine {
class VehicleController;
}

namespace content {

class HeadlightSwitch : public engine::Component {
 public:
  engine::VehicleController* vehicle = nullptr;
  std::vector<engine::GameObject*> lowBeams;
  std::vector<engine::GameObject*> highBeams;

  void LateUpdate() override;
};

}  // namespace content
