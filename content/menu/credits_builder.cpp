#include "content/menu/menu_screens.h"
#include "content/meta/credits_screen_builder.h"
#include "content/meta/credits_settings.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/frontend/gui_main_menu.h"
#include "game/meta/gui_credits.h"

namespace content {

MenuPanel BuildCredits(HubContext& hub) {
  MenuPanel screen = ScreenPanel(hub, "Credits");
  // Opened from the settings screen, over it.
  screen.panel->depth = 5;
  // Opaque: it lies over the settings screen, which must not read through.
  screen.panel->GetComponent<engine::ui::Sprite>()->color.a = 1.0f;
  ScreenTitle(hub, screen, "CREDITS");
  ScreenBackButton(hub, screen);
  game::GUI_Credits& credits =
      BuildCreditsScreen(hub.ui, screen.panel->gameObject(), screen.fade, hub.gold, nullptr,
                         nullptr, CreditsSettings::Current());
  // The shared notification panel is built after the screens.
  hub.AfterBuild([&hub, &credits] {
    credits.notificationsPanelTween = hub.Panel("NotificationPanel").fade;
    if (hub.mainMenu) credits.notificationNoInternet = hub.mainMenu->notificationNoInternet;
  });
  return screen;
}

}  // namespace content
