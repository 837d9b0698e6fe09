/*
 * Opens the fuel panel from a button, if one is set.
 */
#include "game/hud/gui_top_bar_gameplay.h"

#include "game/world/gui_fuel.h"

namespace game {

void GUI_TopBarGameplay::ShowFuelPanel() {
  if (fuelPanel) fuelPanel->ShowPanel();
}

}  // namespace game
