#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_main_menu.h"

namespace content {

MenuPanel BuildLeaderboardChoice(HubContext& hub) {
  // A dialog over the hub: which leaderboard to open.
  auto& plate = hub.ui.Plate("SelectLeaderBoard", hub.canvas, {0.5f, 0.5f}, {0, -30}, {620, 360},
                             style::kPlateLight);
  auto* w = plate.GetComponent<engine::ui::Widget>();
  w->raycastTarget = true;
  w->alpha = 0.0f;
  w->depth = 20;
  MenuPanel dialog{w, &hub.ui.Fade(plate.gameObject(), kFadeSeconds)};
  hub.Register(dialog);
  engine::GameObject& p = plate.gameObject();
  hub.ui.Text("LeaderboardTitle", p, {0.5f, 1.0f}, {0, -50}, {560, 60}, "LEADERBOARDS",
              style::kTitle, "display");
  auto& xp = hub.ui.Button("LeaderboardXpButton", p, {0.5f, 0.5f}, {0, 40}, {440, 70},
                           "EXPERIENCE POINTS");
  auto& level =
      hub.ui.Button("LeaderboardLevelButton", p, {0.5f, 0.5f}, {0, -45}, {440, 70}, "PLAYER LEVEL");
  auto& cancel = hub.ui.Button("LeaderboardCancel", p, {0.5f, 0.0f}, {0, 55}, {220, 60}, "CANCEL");
  game::GUI_MainMenu* menu = hub.mainMenu;
  xp.onClick.Add([menu] { menu->ShowLeaderBoardExperiencePoints(); });
  level.onClick.Add([menu] { menu->ShowLeaderboardLevel(); });
  cancel.onClick.Add([menu] { menu->LeaderboardCancelButton(); });
  return dialog;
}

}  // namespace content
