#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildInformation(HubContext& hub) {
  return PlaceholderScreen(hub, "InformationPanel", "AWARDS EXPLAINED",
                           "How challenges and races earn awards.");
}

}  // namespace content
