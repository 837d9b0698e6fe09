#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildAwards(HubContext& hub) {
  return PlaceholderScreen(hub, "AwardsPanel", "AWARDS",
                           "Awards for challenges and races, claimed for coins.");
}

}  // namespace content
