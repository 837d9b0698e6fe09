#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_main_menu.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/gui_back_button.h"

namespace content {

MenuPanel BuildNotifications(HubContext& hub) {
  // The shared notice panel; each notice is a widget in it shown with alpha 1.
  auto& plate = hub.ui.Plate("NotificationPanel", hub.canvas, {0.5f, 0.5f}, {0, -30}, {640, 300},
                             style::kPlateLight);
  auto* w = plate.GetComponent<engine::ui::Widget>();
  w->raycastTarget = true;
  w->alpha = 0.0f;
  w->depth = 40;
  auto& fade = hub.ui.Fade(plate.gameObject(), kFadeSeconds);
  MenuPanel panel{w, &fade};
  hub.Register(panel);
  engine::GameObject& p = plate.gameObject();
  auto& noInternet = hub.ui.Node("NoInternetNotice", p, {0.5f, 0.5f}, {0, 30}, {600, 200});
  noInternet.alpha = 0.0f;
  hub.ui.Text("NoInternetTitle", noInternet.gameObject(), {0.5f, 0.5f}, {0, 40}, {560, 60},
              "NO INTERNET", style::kTitle, "display");
  hub.ui
      .Text("NoInternetLine", noInternet.gameObject(), {0.5f, 0.5f}, {0, -20}, {560, 40},
            "Connect to the internet and try again.", style::kBody)
      .color = style::kTextDim;
  auto& ok = hub.ui.Button("NotificationOkButton", p, {0.5f, 0.0f}, {0, 60}, {200, 64}, "OK");
  engine::ui::Widget* notice = &noInternet;
  auto close = [&fade, notice] {
    fade.PlayReverse();
    notice->alpha = 0.0f;
  };
  ok.onClick.Add(close);
  hub.backButton->closeNotification = close;
  hub.mainMenu->notificationPanelTween = &fade;
  hub.mainMenu->notificationNoInternet = &noInternet;
  hub.topBar->notificationsPanelTween = &fade;
  hub.topBar->noInternetNotification = &noInternet;
  return panel;
}

}  // namespace content
