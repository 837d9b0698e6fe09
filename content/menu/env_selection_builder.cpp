#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "game/core/profile_store.h"
#include "game/frontend/environment_launcher.h"

namespace content {

MenuPanel BuildEnvSelection(HubContext& hub) {
  MenuPanel screen = ScreenPanel(hub, "EnvSelection");
  ScreenTitle(hub, screen, "SELECT HIGHWAY");
  ScreenBackButton(hub, screen);
  engine::GameObject& panel = screen.panel->gameObject();
  auto& launcher = panel.AddComponent<game::EnvironmentLauncher>();
  launcher.topBarScript = hub.topBar;
  auto& cost = hub.ui.Text("EnvFuelCost", panel, {0.5f, 0.5f}, {0, -140}, {700, 40},
                           "EVERY RUN COSTS ONE FUEL UNIT", style::kBody);
  cost.color = style::kTextDim;
  auto& day =
      hub.ui.Button("DayHighwayButton", panel, {0.5f, 0.5f}, {-170, 10}, {300, 140}, "DAY HIGHWAY");
  auto& night = hub.ui.Button("NightHighwayButton", panel, {0.5f, 0.5f}, {170, 10}, {300, 140},
                              "NIGHT HIGHWAY");
  game::EnvironmentLauncher* l = &launcher;
  auto mode = [] {
    int m = game::ProfileStore::ReadInt("GameMode");
    return m >= 1 && m <= 6 ? m : 1;
  };
  day.onClick.Add([l, mode] { l->StartRun(3, mode()); });
  night.onClick.Add([l, mode] { l->StartRun(4, mode()); });
  return screen;
}

}  // namespace content
