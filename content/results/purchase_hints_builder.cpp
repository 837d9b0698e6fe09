/*
 * Builds three hint cards on one transparent layer and gives them to GUI_Notifications, which sits
 * on that layer and answers their buttons. A local table describes the cards, and one loop turns
 * each entry into a plate with texts, a way button and OK. At the end the results screen receives
 * the same fade and card list, plus two callbacks that run the checks.
 */
#include "content/results/purchase_hints_builder.h"

#include <string>

#include "content/menu/notice_settings.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "game/frontend/gui_notifications.h"
#include "game/results/gui_game_over.h"

namespace content {
namespace {

using engine::GameObject;

// Over the results and their double-score notices, under the fuel panel.
constexpr int kHintsDepth = 66;

// Picks a card's first button and its handler: Garage calls GarageButton, Modes calls
// ModeSelectionButton.
enum class Way { Garage, Modes };

struct Hint {
  // Slot of the card in notificationChildrens; it must stay below the 5 slots that the builder
  // makes.
  std::size_t index;
  const char* name;
  std::string title;
  std::string line;
  Way way;
  float y;  // the car hint and the race lost may show together, one above the other
};

}  // namespace

game::GUI_Notifications& BuildPurchaseHints(engine::Scene& scene, GameObject& canvas,
                                            game::GUI_GameOver& results) {
  ui::UiBuilder ui(scene);
  auto& layer = ui.Fill("PurchaseHintsPanel", canvas);
  layer.depth = kHintsDepth;
  layer.alpha = 0.0f;
  auto& hints = layer.gameObject().AddComponent<game::GUI_Notifications>();
  hints.notificationPanelTween = &ui.Fade(layer.gameObject(), 0.25f, true);

  const NoticeSettings& settings = NoticeSettings::Current();
  hints.carsPrices = {{settings.car.gold, settings.car.silver, settings.car.itemName}};
  hints.gameModePrices = {{settings.mode.gold, settings.mode.silver, settings.mode.itemName}};

  // The car and race-lost cards lie 220 units apart (110 and -110) and are 190 high, which leaves
  // 30 between them. The mode card at 40 is only 70 from the car card, so those two would overlap
  // if shown together.
  const Hint cards[] = {
      {2, "CarHintNotice", "A NEW CAR IS WITHIN REACH",
       "You can buy the " + settings.car.title + " now.", Way::Garage, 110.0f},
      {3, "ModeHintNotice", "A NEW MODE IS WITHIN REACH",
       settings.mode.title + " can be unlocked now.", Way::Modes, 40.0f},
      {4, "RaceLostNotice", "RACE LOST", "Upgrade your car in the garage and race again.",
       Way::Garage, -110.0f},
  };
  game::GUI_Notifications* h = &hints;
  // The cards fill slots 2, 3 and 4; slots 0 and 1 stay null, so code that walks the list must
  // expect that.
  hints.notificationChildrens.assign(5, nullptr);
  for (const Hint& c : cards) {
    // Over the statistics, clear of the double-score offer and the badges beside them.
    auto& card = ui.Plate(c.name, layer.gameObject(), {0.5f, 0.5f}, {-170, c.y}, {640, 190},
                          style::kPlateSolid);
    auto* w = card.GetComponent<engine::ui::Widget>();
    w->raycastTarget = true;
    // Each card has its own alpha besides the layer's, so fading in the layer alone shows no card.
    w->alpha = 0.0f;
    GameObject& o = card.gameObject();
    ui.Text(std::string(c.name) + "Title", o, {0.5f, 1.0f}, {0, -36}, {600, 48}, c.title,
            style::kTitle * 0.8f, "display")
        .color = style::kAccent;
    auto& line = ui.Text(std::string(c.name) + "Line", o, {0.5f, 0.5f}, {0, 8}, {600, 44}, c.line,
                         style::kBody);
    line.wrap = true;
    const bool garage = c.way == Way::Garage;
    auto& way = ui.Button(std::string(c.name) + (garage ? "GarageButton" : "ModesButton"), o,
                          {0.5f, 0.0f}, {-120, 44}, {220, 58}, garage ? "GARAGE" : "MODES");
    if (garage) {
      way.onClick.Add([h] { h->GarageButton(); });
    } else {
      way.onClick.Add([h] { h->ModeSelectionButton(); });
    }
    auto& ok =
        ui.Button(std::string(c.name) + "OkButton", o, {0.5f, 0.0f}, {120, 44}, {220, 58}, "OK");
    ok.GetComponent<engine::ui::Sprite>()->color = style::kPlate;
    ok.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
    ok.onClick.Add([h] { h->OkayButton(); });
    hints.notificationChildrens[c.index] = w;
  }

  results.checkForCars = [h] { return h->CheckForCars(); };
  results.checkForLocations = [h] { return h->CheckForLocations(); };
  results.notificationPanelTween = hints.notificationPanelTween;
  // This has to follow the loop: before it, the list holds nothing but null slots.
  results.notificationChildrens = hints.notificationChildrens;
  return hints;
}

}  // namespace content
