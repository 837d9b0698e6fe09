/*
 * Builds the garage scene in one pass: the showroom, a canvas, the garage panel and, over it, a
 * plate with both coin balances. The panel builder takes the showroom and the two wallet
 * components, so these must exist before it runs. The wallets get their labels last.
 */
#include "content/garage_scene.h"

#include "content/menu/garage_panel_builder.h"
#include "content/menu/garage_showroom.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/ui/sprite.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/frontend/gui_car_selection.h"

namespace content {

void BuildGarageScene(engine::Scene& scene) {
  Showroom room = BuildGarageShowroom(scene);
  ui::UiBuilder ui(scene);
  engine::GameObject& canvas = ui.Canvas("GarageCanvas");

  GarageWallets wallets;
  engine::GameObject& bar = scene.CreateObject("Wallets");
  auto& gold = bar.AddComponent<game::CoinsManager>();
  auto& silver = bar.AddComponent<game::CoinsManagerSilver>();
  engine::ui::Widget& root = ui.Fill("GaragePanel", canvas);
  game::GUI_CarSelection& garage =
      BuildGaragePanel(scene, root.gameObject(), room, {&gold, &silver});
  // Set after the builder returns, because the builder is what supplies the garage component.
  garage.garagePanel = &ui.Fade(root.gameObject());
  // The two balances at the top right, over the garage.
  auto& plate = ui.Plate("WalletPlate", canvas, {1.0f, 1.0f}, {-190, -40}, {340, 56});
  // Here x counts from the plate's left edge: gold uses 28 and 106 for coin and label, silver 196
  // and 270, within a width of 340.
  auto coin = [&](const char* name, float x, engine::Vec4 colour) {
    engine::ui::Widget& w = ui.Node(name, plate.gameObject(), {0.0f, 0.5f}, {x, 0}, {28, 28});
    auto& s = w.gameObject().AddComponent<engine::ui::Sprite>();
    s.icon = engine::ui::Icon::Coin;
    s.color = colour;
  };
  coin("GoldCoin", 28, style::kGold);
  coin("SilverCoin", 196, style::kSilver);
  // The label starts empty; this function writes no balance.
  gold.coinsLabel = &ui.Text("GoldLabel", plate.gameObject(), {0.0f, 0.5f}, {106, 0}, {120, 40}, "",
                             style::kBody, "bold");
  gold.coinsLabel->color = style::kGold;
  silver.coinsLabel = &ui.Text("SilverLabel", plate.gameObject(), {0.0f, 0.5f}, {270, 0}, {120, 40},
                               "", style::kBody, "bold");
  silver.coinsLabel->color = style::kSilver;
}

}  // namespace content
