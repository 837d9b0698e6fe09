#pragma once
// The fuel panel of a run: shown when the player wants to play again with an empty tank; fuel
// can be bought there with gold.
#include "engine/core/component.h"

namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class CoinsManager;

class GUI_Fuel : public engine::Component {
 public:
  int fuelPurchasePrice = 500;
  CoinsManager* coinsManager = nullptr;
  engine::ui::Widget* thisPanel = nullptr;
  engine::ui::TweenAlpha* notificationsTween = nullptr;
  engine::ui::Widget* notificationsFuel = nullptr;

  void ShowPanel();
  void HidePanel();
  // Button handlers.
  void PurchaseFuel();
  void WatchVideoAD();
};

}  // namespace game
