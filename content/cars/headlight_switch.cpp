/*
 * Copies the vehicle controller's two headlight flags onto the lamp objects once a frame, touching
 * an object only when its state differs and skipping null entries.
 */
#include "content/cars/headlight_switch.h"

#include "engine/core/game_object.h"
#include "engine/vehicle/vehicle_controller.h"

namespace content {

void HeadlightSwitch::LateUpdate() {
  if (!vehicle) return;
  for (engine::GameObject* lamp : lowBeams) {
    if (lamp && lamp->activeSelf() != vehicle->lowBeamHeadlightsOn)
      lamp->SetActive(vehicle->lowBeamHeadlightsOn);
  }
  for (engine::GameObject* lamp : highBeams) {
    if (lamp && lamp->activeSelf() != vehicle->highBeamHeadlightsOn)
      lamp->SetActive(vehicle->highBeamHeadlightsOn);
  }
}

}  // namespace content
