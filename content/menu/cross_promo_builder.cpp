// The hub's cross-promotion mini banner: another app's picture and title in the top right
// corner under the bar, from the game's third launch on.
#include "content/ads/ads_platform_resource.h"
#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "game/ads/cross_promo_controller.h"
#include "game/frontend/gui_main_menu.h"
#include "game/frontend/menu_state.h"

namespace content {

void BuildCrossPromo(HubContext& hub) {
  MenuPanel main = hub.Panel("MainMenu");
  if (!main.panel) return;
  ui::UiBuilder& ui = hub.ui;
  auto& banner = ui.Button("CrossPromoMini", main.panel->gameObject(), {1.0f, 1.0f},
                           {-210, -kTopBarHeight - 74}, {380, 112}, "");
  auto* face = banner.GetComponent<engine::ui::Sprite>();
  face->color = style::kPlateLight;
  face->cornerRadius = 16.0f;
  engine::GameObject& b = banner.gameObject();
  // Until the library's picture is read (and in development, where there is none) a star
  // stands in for it.
  auto& picture = ui.Plate("CrossPromoImage", b, {0.0f, 0.5f}, {56, 0}, {88, 88}, style::kAccent);
  picture.cornerRadius = 12.0f;
  picture.shadow.enabled = false;
  picture.preserveAspect = true;
  picture.icon = engine::ui::Icon::Star;
  auto& tag = ui.Plate("CrossPromoTag", b, {1.0f, 1.0f}, {-30, -20}, {44, 26}, style::kAccent);
  tag.cornerRadius = 8.0f;
  tag.shadow.enabled = false;
  auto& tagText = ui.Text("CrossPromoTagText", tag.gameObject(), {0.5f, 0.5f}, {0, 0}, {44, 26},
                          "AD", 18.0f, "bold");
  tagText.color = {0.1f, 0.08f, 0.05f, 1.0f};
  tagText.effect = engine::ui::TextEffect::None;
  // A long title takes two lines.
  auto& title =
      ui.Text("CrossPromoTitle", b, {0.0f, 0.5f}, {218, 12}, {216, 52}, "", style::kSmall, "bold");
  title.horizontalAlign = engine::ui::HorizontalAlign::Left;
  title.wrap = true;
  auto& line = ui.Text("CrossPromoLine", b, {0.0f, 0.5f}, {218, -34}, {216, 26}, "GET IT FREE",
                       style::kSmall);
  line.horizontalAlign = engine::ui::HorizontalAlign::Left;
  line.color = style::kAccent;

  auto& promo = b.AddComponent<game::CrossPromoController>();
  promo.image = &picture;
  promo.textView = &title;
  promo.cacheFolder = AdsSettings::Installed().bannerCacheFolder;
  promo.showOnStart = true;
  game::GUI_MainMenu* menu = hub.mainMenu;
  game::CrossPromoController* p = &promo;
  banner.onClick.Add([menu, p] {
    // Offline, the hub says so; online, the promoted app's page opens.
    if (menu) menu->AdClick();
    if (!game::TheMenu().notify.noInternet) p->OnClickCPMini();
  });
}

}  // namespace content
