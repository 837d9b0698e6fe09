#pragma once
// The purchase hints of the results screen: whether the next car or the next mode has become
// affordable (and its hint has not been answered yet), and the buttons that carry the player
// from the results straight to the garage or to mode selection. A hint answered by any of its
// buttons while it holds is never offered again.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_Notifications : public engine::Component {
 public:
  // An item the hints watch: its price in both coins and the profile key that is 1 when the
  // player owns it (a car's name, a mode's unlock key).
  struct PriceEntry {
    int goldPrice = 0;
    int silverPrice = 0;
    std::string itemName;
  };

  static constexpr int kMainMenuBuildIndex = 1;

  // Scene settings.
  engine::ui::TweenAlpha* notificationPanelTween = nullptr;
  // The notices, shown by the results screen: 2 a car affordable, 3 a mode, 4 the race lost.
  std::vector<engine::ui::Widget*> notificationChildrens;
  // Only the first entry of each is watched.
  std::vector<PriceEntry> carsPrices, gameModePrices;

  bool CheckForCars() const;
  bool CheckForLocations() const;

  // Button handlers.
  void OkayButton();
  void GarageButton();
  void ModeSelectionButton();
};

}  // namespace game
