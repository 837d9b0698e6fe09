#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildDailyBonus(HubContext& hub) {
  return PlaceholderScreen(hub, "DailyBonus", "DAILY BONUS",
                           "A reward for every day you drive, and the lucky wheel.");
}

}  // namespace content
