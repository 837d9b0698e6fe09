/*
 * Asks for confirmation before quitting. It lays out a dialog plate with a question and two
 * buttons, and hands each answer to the main menu, which does the work.
 */
#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_main_menu.h"

namespace content {

MenuPanel BuildQuitQuestion(HubContext& hub) {
  MenuPanel dialog = DialogPlate(hub, "QuitGamePanel", {560, 280}, style::kPlateLight, 30);
  dialog.panel->shrinkToFit = true;  // grows with the UI scale as far as the screen holds it
  engine::GameObject& p = dialog.panel->gameObject();
  hub.ui.Text("QuitQuestion", p, {0.5f, 1.0f}, {0, -70}, {500, 60}, "QUIT THE GAME?", style::kTitle,
              "display");
  auto& yes = hub.ui.Button("ExitGameYesButton", p, {0.5f, 0.0f}, {-120, 70}, {200, 70}, "QUIT");
  auto& no = hub.ui.Button("ExitGameNoButton", p, {0.5f, 0.0f}, {120, 70}, {200, 70}, "STAY");
  // The handlers copy this pointer, so hub.mainMenu must be set before this builder runs.
  game::GUI_MainMenu* menu = hub.mainMenu;
  yes.onClick.Add([menu] { menu->ExitGameYesButton(); });
  no.onClick.Add([menu] { menu->ExitGameNoButton(); });
  return dialog;
}

}  // namespace content
