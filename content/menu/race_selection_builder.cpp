#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildRaceSelection(HubContext& hub) {
  return PlaceholderScreen(hub, "RacingMode", "RACES",
                           "Ten races against a rival, each one unlocked by the last.");
}

}  // namespace content
