#pragma once
// The fuel refill clock on screens that show the fuel gauge: one unit comes back every 5
// minutes, caught up at the next tick for time spent elsewhere, up to a full tank.
//
// The tank's state is kept sound here whatever the profile holds: "FUEL" stays within 0..10,
// and below a full tank there is always a readable "FuelTime" no later than now, so the clock
// can never stop for good (a first launch that wrote no stamp, a clock set back, a hand edit).
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class Fuel_Refill : public engine::Component {
 public:
  static constexpr int kFullTank = 10;
  static constexpr long kUnitSeconds = 5 * 60;

  engine::ui::Label* refillTimer = nullptr;

  void Start() override;
  // One tick of the clock; repeated every second.
  void StartRefueling();

  // "FUEL" within 0..kFullTank (written back when it was not); the units in the tank.
  static int FuelInTank();
  // Mends "FUEL" and "FuelTime" as said above; each kind of repair is logged once a process.
  static void KeepTankSound();
};

}  // namespace game
