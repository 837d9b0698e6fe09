/*
 * Lays out the fuel panel and puts its logic on the same object as its plate. The labels are made
 * first, because the countdown and the wallet are handed pointers to them; the wallet in turn goes
 * to the GUI_Fuel component that the three buttons call and the caller gets back.
 */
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
  auto& plate = ui.Plate("FuelPanel", canvas, {0.5f, 0.5f}, {0, 0}, {620, 400}, style::kPlateLight);
  auto& widget = *plate.gameObject().GetComponent<engine::ui::Widget>();
  // Over the pause menu and the results, whose restart and play-again buttons open it.
  widget.depth = 125;
  widget.raycastTarget = true;
  // Hidden by alpha alone, with the object left active. The back key's check in the run keys
  // counts the panel as shown only once alpha reaches 1.
  widget.alpha = 0.0f;
  engine::GameObject& panel = plate.gameObject();
  ui.Text("FuelTitle", panel, {0.5f, 1.0f}, {0, -50}, {580, 70}, "FUEL", style::kHeading, "display")
      .color = style::kDanger;
  // Two rows on one grid: an icon, what the row is, its figure.
  auto row = [&](const char* name, float y, engine::ui::Icon icon, engine::Vec4 colour,
                 const char* caption) -> engine::ui::Label& {
    // Offsets run from the panel's top centre, whose half-width is 310: the icon covers -264 to
    // -216, the caption -200 to 30 and the figure 40 to 290, so the three never overlap.
    auto& mark =
        ui.Plate(std::string(name) + "Icon", panel, {0.5f, 1.0f}, {-240, y}, {48, 48}, colour);
    mark.icon = icon;
    mark.shadow.enabled = false;
    ui.Text(std::string(name) + "Caption", panel, {0.5f, 1.0f}, {-85, y}, {230, 40}, caption,
            style::kBody)
        .horizontalAlign = engine::ui::HorizontalAlign::Left;
    auto& figure =
        ui.Text(name, panel, {0.5f, 1.0f}, {165, y}, {250, 44}, "", style::kTitle, "display");
    figure.horizontalAlign = engine::ui::HorizontalAlign::Right;
    return figure;
  };
  auto& refill =
      row("FuelRefillTimer", -128, engine::ui::Icon::FuelCan, style::kAccent, "NEXT FUEL IN");
  auto& gold = row("GoldBalance", -186, engine::ui::Icon::Coin, style::kGold, "YOUR GOLD");
  gold.color = style::kGold;

  auto& fuel = panel.AddComponent<game::GUI_Fuel>();
  fuel.thisPanel = &widget;
  auto& wallet = panel.AddComponent<game::CoinsManager>();
  wallet.coinsLabel = &gold;
  wallet.countingAudioSource = &panel.AddComponent<engine::AudioSource>("tick", true, 0.6f);
  fuel.coinsManager = &wallet;
  panel.AddComponent<game::Fuel_Refill>().refillTimer = &refill;

  // The price is read once, here, so the component must already exist and a later change to it
  // would not reach this caption. The 2 is plain text, not tied to any field.
  ui.Button("PurchaseFuelButton", panel, {0.5f, 0.0f}, {-150, 112}, {260, 64},
            "2 FUEL FOR " + std::to_string(fuel.fuelPurchasePrice))
      .onClick.Add([&fuel] { fuel.PurchaseFuel(); });
  ui.Button("WatchVideoButton", panel, {0.5f, 0.0f}, {150, 112}, {260, 64}, "WATCH A VIDEO")
      .onClick.Add([&fuel] { fuel.WatchVideoAD(); });
  ui.Button("FuelCloseButton", panel, {0.5f, 0.0f}, {0, 40}, {200, 52}, "CLOSE")
      .onClick.Add([&fuel] { fuel.HidePanel(); });
  return fuel;
}

}  // namespace content
