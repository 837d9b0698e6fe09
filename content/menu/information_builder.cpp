#include "content/menu/menu_screens.h"
#include "content/meta/information_panel_builder.h"
#include "game/meta/gui_information.h"

namespace content {

MenuPanel BuildInformation(HubContext& hub) {
  InformationPanels info = BuildInformationPanels(hub.ui, hub.dialogs);
  game::GUI_Information& rules = *info.information;
  rules.mainMenuScript = hub.mainMenu;
  rules.backButton = hub.backButton;
  hub.Register({info.racing, info.racingFade});
  // The boards are built before this; the awards screen's races tab comes with that screen.
  hub.AfterBuild([&hub, &rules] {
    rules.challengesPanel = hub.Panel("Challenges").fade;
    rules.racingPanel = hub.Panel("RacingMode").fade;
  });
  return {info.challenge, info.challengeFade};
}

}  // namespace content
