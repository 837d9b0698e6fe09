#include "game/world/gui_fuel.h"

#include "engine/core/log.h"
#include "engine/ui/widget.h"
#include "game/core/coins_manager.h"
#include "game/core/profile_store.h"
#include "game/core/saturating_count.h"
#include "game/world/fuel_refill.h"

namespace game {

void GUI_Fuel::ShowPanel() {
  // The results may have paid the run since the panel last showed its balance.
  if (coinsManager) coinsManager->ShowBalance();
  if (thisPanel) thisPanel->alpha = 1.0f;
}

void GUI_Fuel::HidePanel() {
  if (thisPanel) thisPanel->alpha = 0.0f;
}

void GUI_Fuel::PurchaseFuel() {
  // A purchase never overfills the tank.
  int fuel = Fuel_Refill::FuelInTank();
  if (fuel > 8) return;
  // Bought with gold when the balance covers the price.
  if (ProfileStore::ReadInt("Currency") >= fuelPurchasePrice) {
    if (coinsManager) {
      coinsManager->DecreaseCoins(fuelPurchasePrice);
    } else {
      AddToProfileCount("Currency", -static_cast<long long>(fuelPurchasePrice));
    }
    ProfileStore::WriteInt("FUEL", fuel + 2);
  }
}

void GUI_Fuel::WatchVideoAD() { engine::Log::Info("SHOW ADS FUEL"); }

}  // namespace game
