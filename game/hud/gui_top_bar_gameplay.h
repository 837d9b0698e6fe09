#pragma once
// The run's top bar (level, experience, fuel and the wallets over the results): its one
// operation opens the fuel panel, where the player tops the tank up before playing again.
#include "engine/core/component.h"

namespace game {

class GUI_Fuel;

class GUI_TopBarGameplay : public engine::Component {
 public:
  GUI_Fuel* fuelPanel = nullptr;

  // Button handler: shows the fuel panel (its balance brought up to date).
  void ShowFuelPanel();
};

}  // namespace game
