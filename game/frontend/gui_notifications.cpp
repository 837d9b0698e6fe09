/*
 * Decides whether a purchase hint holds, using the profile's balances and the first entry of a
 * price list, and records when it has been answered. The buttons that leave for the menu pass
 * their destination through a profile flag, which GUI_MainMenu reads and clears.
 */
#include "game/frontend/gui_notifications.h"

#include "engine/core/scene_manager.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"

namespace game {
namespace {

bool Affordable(const std::vector<GUI_Notifications::PriceEntry>& prices, const char* answeredKey) {
  // The empty check has to come before front(), which is undefined on an empty vector.
  if (ProfileStore::ReadInt(answeredKey) == 1 || prices.empty()) return false;
  const GUI_Notifications::PriceEntry& next = prices.front();
  if (ProfileStore::ReadInt(next.itemName) == 1) return false;  // owned already
  // Both balances must reach their price: at 500 gold and 20 silver, holding 500 and 19 fails, 500
  // and 20 passes.
  return ProfileStore::ReadInt("Currency") >= next.goldPrice &&
         ProfileStore::ReadInt("AWARDPOINTS") >= next.silverPrice;
}

}  // namespace

bool GUI_Notifications::CheckForCars() const {
  return Affordable(carsPrices, "NotificationInteractCar");
}

bool GUI_Notifications::CheckForLocations() const {
  return Affordable(gameModePrices, "NotificationInteractMode");
}

void GUI_Notifications::OkayButton() {
  for (engine::ui::Widget* w : notificationChildrens) {
    if (w) w->alpha = 0.0f;
  }
  if (notificationPanelTween) notificationPanelTween->PlayReverse();
  // Marked only while the hint holds, so closing another notice does not silence a later one.
  if (CheckForCars()) ProfileStore::WriteInt("NotificationInteractCar", 1);
  if (CheckForLocations()) ProfileStore::WriteInt("NotificationInteractMode", 1);
}

void GUI_Notifications::GarageButton() {
  ProfileStore::WriteInt("MainMenuGarage", 1);
  engine::SceneManager::LoadScene(kMainMenuBuildIndex);
  if (CheckForCars()) ProfileStore::WriteInt("NotificationInteractCar", 1);
}

void GUI_Notifications::ModeSelectionButton() {
  ProfileStore::WriteInt("MainMenuModeSelection", 1);
  engine::SceneManager::LoadScene(kMainMenuBuildIndex);
  ProfileStore::WriteInt("NotificationInteractMode", 1);
}

}  // namespace game
