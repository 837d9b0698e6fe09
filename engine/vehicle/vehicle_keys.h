#pragma once
// The keys a car reads when it drives on its own keyboard input. The platform layer fills one
// of these every frame; nothing here knows where the keys come from.
namespace engine {

struct VehicleKeys {
  bool throttle = false;
  bool brake = false;
  bool left = false;
  bool right = false;
  bool highBeam = false;  // held: high beams on
  bool lowBeam = false;   // each press switches the low beams
};

}  // namespace engine
