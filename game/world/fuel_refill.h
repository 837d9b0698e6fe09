#pragma once
// The fuel refill clock on screens that show the fuel gauge: one unit comes back every 5
// minutes, caught up at the next tick for time spent elsewhere, up to a full tank.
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
};

}  // namespace game
