#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildSettings(HubContext& hub) {
  return PlaceholderScreen(hub, "SettingsPanel", "SETTINGS",
                           "Controls, sound, graphics and traffic.");
}

}  // namespace content
