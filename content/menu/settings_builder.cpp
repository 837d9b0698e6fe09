#include <memory>

#include "content/menu/menu_screens.h"
#include "content/meta/settings_screen_builder.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_main_menu.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/gui_back_button.h"
#include "game/meta/gui_controls_settings.h"
#include "game/meta/gui_settings.h"

namespace content {

MenuPanel BuildSettings(HubContext& hub) {
  MenuPanel screen = ScreenPanel(hub, "SettingsPanel");
  // Nearly opaque: the hub's buttons stay under it and must not read through.
  screen.panel->GetComponent<engine::ui::Sprite>()->color.a = 0.95f;
  ScreenTitle(hub, screen, "SETTINGS");
  ScreenBackButton(hub, screen);
  // The credits screen has no other way in: it opens over settings, and back returns here.
  auto credits = std::make_shared<engine::ui::TweenAlpha*>(nullptr);
  hub.AfterBuild([&hub, credits] { *credits = hub.Panel("Credits").fade; });
  auto openCredits = [credits] {
    if (*credits) (*credits)->PlayForward();
  };
  game::GUI_Settings& settings =
      BuildSettingsScreen(hub.ui, screen.panel->gameObject(), screen.fade, hub.canvas, openCredits);
  settings.mainMenuMusic = hub.mainMenuMusic;
  settings.garageMusic = hub.garageMusic;
  settings.topBarScript = hub.topBar;
  // As the hub does with the screen: a desktop window stays as the player set it.
  hub.AfterBuild([&hub, &settings] {
    settings.fullScreenWithQuality = hub.mainMenu && hub.mainMenu->fullScreenAtStart;
  });
  if (hub.topBar) hub.topBar->settingsScript = [&settings] { settings.SettingsButton(); };
  if (hub.backButton)
    hub.backButton->settingsCloseButton = [&settings] { settings.SettingsCloseButton(); };
  // A key being chosen on the controls page: the back key gives up choosing, and only that.
  if (auto* controls =
          screen.panel->gameObject().GetComponentInChildren<game::GUI_ControlsSettings>(true);
      controls && hub.backButton)
    hub.backButton->backFirst.push_back([controls] { return controls->BackButton(); });
  return screen;
}

}  // namespace content
