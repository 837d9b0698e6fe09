#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildRateUs(HubContext& hub) {
  return PlaceholderScreen(hub, "RateUsPanel", "RATE US", "Tell us how you like the game.");
}

}  // namespace content
