#include "content/hud/fuel_panel_builder.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/sound/audio_source.h"
#include "game/core/coins_manager.h"
#include "game/world/fuel_refill.h"
#include "game/world/gui_fuel.h"

namespace content {

game::GUI_Fuel& BuildFuelPanel(engine::Scene& scene, engine::GameObject& canvas) {
  ui::UiBuilder ui(scene);
  auto& plate = ui.Plate("FuelPanel", canvas, {0.5f, 0.5f}, {0, 0}, {620, 380}, style::kPlateLight);
  auto& widget = *plate.gameObject().GetComponent<engine::ui::Widget>();
  widget.depth = 70;
  widget.raycastTarget = true;
  widget.alpha = 0.0f;
  engine::GameObject& panel = plate.gameObject();
  ui.Text("FuelTitle", panel, {0.5f, 1.0f}, {0, -50}, {580, 70}, "FUEL", style::kHeading, "display")
      .color = style::kDanger;
  auto& can = ui.Plate("FuelIcon", panel, {0.5f, 1.0f}, {-200, -130}, {56, 56}, style::kAccent);
  can.icon = engine::ui::Icon::FuelCan;
  can.shadow.enabled = false;
  auto& refill = ui.Text("FuelRefillTimer", panel, {0.5f, 1.0f}, {40, -130}, {380, 44}, "",
                         style::kTitle, "display");
  auto& gold =
      ui.Text("GoldBalance", panel, {0.5f, 1.0f}, {0, -185}, {500, 36}, "", style::kBody, "bold");
  gold.color = style::kGold;

  auto& fuel = panel.AddComponent<game::GUI_Fuel>();
  fuel.thisPanel = &widget;
  auto& wallet = panel.AddComponent<game::CoinsManager>();
  wallet.coinsLabel = &gold;
  wallet.countingAudioSource = &panel.AddComponent<engine::AudioSource>("tick", true, 0.6f);
  fuel.coinsManager = &wallet;
  panel.AddComponent<game::Fuel_Refill>().refillTimer = &refill;

  ui.Button("PurchaseFuelButton", panel, {0.5f, 0.0f}, {-150, 110}, {260, 64},
            "2 FUEL FOR " + std::to_string(fuel.fuelPurchasePrice))
      .onClick.Add([&fuel] { fuel.PurchaseFuel(); });
  ui.Button("WatchVideoButton", panel, {0.5f, 0.0f}, {150, 110}, {260, 64}, "WATCH A VIDEO")
      .onClick.Add([&fuel] { fuel.WatchVideoAD(); });
  ui.Button("FuelCloseButton", panel, {0.5f, 0.0f}, {0, 40}, {200, 52}, "CLOSE")
      .onClick.Add([&fuel] { fuel.HidePanel(); });
  return fuel;
}

}  // namespace content
