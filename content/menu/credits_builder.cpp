#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildCredits(HubContext& hub) {
  return PlaceholderScreen(hub, "Credits", "CREDITS",
                           "The people behind the game, and where to find us.");
}

}  // namespace content
