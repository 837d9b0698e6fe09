#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildCarSelection(HubContext& hub) {
  return PlaceholderScreen(hub, "CarSelectionPanel", "GARAGE",
                           "Browse, buy and select your car; upgrades, paint and rims.");
}

}  // namespace content
