#include "content/menu/garage_panel_builder.h"
#include "content/menu/menu_screens.h"
#include "content/menu/showroom_stage.h"
#include "content/widgets/ui_style.h"
#include "engine/core/game_object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/frontend/gui_car_selection.h"
#include "game/meta/gui_back_button.h"

namespace content {

// The garage: the showroom's cars browsed, bought, selected, upgraded and customised. The
// screen is see-through: the stage's car is the middle of it.
MenuPanel BuildCarSelection(HubContext& hub) {
  engine::ui::Widget& root = hub.ui.Fill("CarSelectionPanel", hub.canvas);
  root.alpha = 0.0f;
  MenuPanel screen{&root, &hub.ui.Fade(root.gameObject(), kFadeSeconds)};
  game::GUI_CarSelection& garage = BuildGaragePanel(hub.scene, root.gameObject(), hub.stage->garage,
                                                    {hub.gold, hub.silver}, kTopBarHeight);
  garage.garagePanel = screen.fade;
  garage.blackCamera = hub.stage->blackCamera;
  garage.mainCamera = hub.stage->mainCamera;
  garage.mainMenuMusic = hub.mainMenuMusic;
  garage.garageMusic = hub.garageMusic;

  // The purchase notices are pop-ups the back button closes.
  hub.Register({garage.confirmPanel, nullptr});
  hub.Register({garage.resources, nullptr});
  if (hub.backButton) {
    hub.backButton->confirmCarSelection = garage.confirmPanel;
    hub.backButton->resourcesCarSelection = garage.resources;
  }

  game::GUI_CarSelection* g = &garage;
  ui::UiBuilder* ui = &hub.ui;
  HubContext* context = &hub;
  hub.AfterBuild([g, ui, context] {
    g->modeSelection = context->Panel("ModeSelection").fade;
    g->purchasePanel = context->Panel("PurchasePanel").fade;
    // The badge on the hub's garage button: some locked car is affordable.
    if (engine::GameObject* button = engine::GameObject::Find("GarageButton")) {
      auto& badge = ui->Plate("GarageButtonNotice", *button, {1.0f, 1.0f}, {-8, -8}, {26, 26},
                              style::kDanger);
      badge.cornerRadius = 13.0f;
      ui->Text("GarageButtonNoticeMark", badge.gameObject(), {0.5f, 0.5f}, {0, 1}, {26, 26}, "!",
               style::kSmall, "bold");
      badge.gameObject().SetActive(false);
      g->notificationIconGarage = &badge.gameObject();
    }
  });
  return screen;
}

}  // namespace content
