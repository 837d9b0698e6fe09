#include "game/frontend/gui_car_selection.h"

#include "engine/core/game_object.h"
#include "engine/platform/culture.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/core/saturating_count.h"
#include "game/core/wallet_counter.h"
#include "game/frontend/car_modifier_main_menu.h"

namespace game {
namespace {

void SetAlpha(engine::ui::Widget* w, float alpha) {
  if (w) w->alpha = alpha;
}
void Play(engine::ui::Tweener* t, bool forward) {
  if (t) t->Play(forward);
}
void Show(engine::GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
std::string Price(int value) { return engine::Culture::Current().Format(value, "N0"); }

}  // namespace

CarModifierMainMenu* GUI_CarSelection::CarOnShow() const {
  if (counter < 0 || counter >= static_cast<int>(playerCars.size())) return nullptr;
  return playerCars[static_cast<size_t>(counter)];
}

int GUI_CarSelection::Gold() const { return ProfileStore::ReadInt("Currency"); }

bool GUI_CarSelection::CanAfford(const CarModifierMainMenu& car) const {
  return Gold() >= car.carPriceGold && ProfileStore::ReadInt("AWARDPOINTS") >= car.carPriceSilver;
}

void GUI_CarSelection::Start() {
  // Open on the selected car (a stored index that names no car opens the first).
  counter = ProfileStore::Contains("SELECTEDCAR") ? ProfileStore::ReadInt("SELECTEDCAR") : 0;
  if (counter < 0 || counter >= static_cast<int>(playerCars.size())) counter = 0;
  // The first car is the player's from the start.
  if (!playerCars.empty() && playerCars[0]) ProfileStore::WriteInt(playerCars[0]->carName, 1);
  // The texts at once, then the whole display.
  ShowCarOnly();
  CarDetailsTweenFinished();
  unlockButtonTweenFinished();
  UpdateCars();
  // The specifications shown, every customisation panel closed.
  specsBool = true;
  Play(specsPanel, true);
  Play(upgradesPanel, false);
  Play(paintPanel, false);
  Play(rimsPanel, false);
  Play(modificationsPanel, false);
  upgradesBool = paintBool = rimBool = modificationsBool = false;
  if (onCarShown) onCarShown(counter);
  if (carDetails) carDetails->onFinished.Add([this] { CarDetailsTweenFinished(); });
  if (unlockButton) unlockButton->onFinished.Add([this] { unlockButtonTweenFinished(); });
}

void GUI_CarSelection::ShowCarOnly() {
  for (size_t i = 0; i < playerCars.size(); ++i) {
    bool shown = static_cast<int>(i) == counter;
    if (!playerCars[i]) continue;
    Show(&playerCars[i]->gameObject(), shown);
    if (shown) playerCars[i]->SetUp();
    if (i < purchasePrices.size()) Show(purchasePrices[i], shown && !playerCars[i]->Owned());
  }
}

void GUI_CarSelection::UpdateCars() {
  // The name block and the button slide out; their finish handlers refill and return.
  Play(carDetails, true);
  Play(unlockButton, true);
  // Only the car on show, with its price tag while it is locked.
  ShowCarOnly();
  // The rating bars.
  if (CarModifierMainMenu* car = CarOnShow()) {
    if (speedFillBar) speedFillBar->SetFillAmount(car->maxspeed);
    if (powerFillBar) powerFillBar->SetFillAmount(car->engineTorque);
    if (handlingFillBar) handlingFillBar->SetFillAmount(car->highspeedsteerAngle);
    if (brakesFillBar) brakesFillBar->SetFillAmount(car->brakeTorque);
  }
  UpdateUpgradeRows();
  UpdateSliders();
}

void GUI_CarSelection::CarDetailsTweenFinished() {
  Play(carDetails, false);
  CarModifierMainMenu* car = CarOnShow();
  if (!car) return;
  if (carDetailsYear) carDetailsYear->text = car->carYear;
  const std::string& model = car->displayName.empty() ? car->carName : car->displayName;
  if (carDetailsName) carDetailsName->text = car->carCompany + " " + model;
}

void GUI_CarSelection::unlockButtonTweenFinished() {
  Play(unlockButton, false);
  CarModifierMainMenu* car = CarOnShow();
  if (!car) return;
  if (car->Owned()) {
    if (carUnlockLabel) carUnlockLabel->text = "Select";
    return;
  }
  if (carUnlockLabel) carUnlockLabel->text = "Buy";
  if (cp_costGold) cp_costGold->text = Price(car->carPriceGold);
  if (cp_costSilver) cp_costSilver->text = Price(car->carPriceSilver);
}

void GUI_CarSelection::ChangeCar(int step) {
  int n = static_cast<int>(playerCars.size());
  if (n == 0) return;
  // The car leaving the turntable drops its unapplied previews first: closing the panels after
  // the change would revert the arriving car and leave the preview on the one put away.
  CloseAllModifications();
  counter = ((counter + step) % n + n) % n;
  UpdateCars();
  CloseAllModifications();
  specsBool = true;
  Play(specsPanel, true);
  if (onCarShown) onCarShown(counter);
}

void GUI_CarSelection::NextCar() { ChangeCar(1); }
void GUI_CarSelection::PreviousCar() { ChangeCar(-1); }

void GUI_CarSelection::SpecsButton() {
  specsBool = !specsBool;
  Play(specsPanel, specsBool);
  PaintCancelButton();
  RimsCancelButton();
  ModificationCancel();
  Play(upgradesPanel, false);
  upgradesBool = false;
}

void GUI_CarSelection::SelectButton() {
  CarModifierMainMenu* car = CarOnShow();
  if (!car) return;
  if (!car->Owned()) {
    SetAlpha(confirmPanel, 1.0f);
    return;
  }
  ProfileStore::WriteInt("SELECTEDCAR", counter);
  Play(modeSelection, true);
  Play(garagePanel, false);
  Show(blackCamera, true);
  Show(mainCamera, false);
  if (mainMenuMusic) mainMenuMusic->Play();
  if (garageMusic) garageMusic->Stop();
}

void GUI_CarSelection::ConfirmConfirmButton() {
  CarModifierMainMenu* car = CarOnShow();
  if (!car || car->Owned()) {
    SetAlpha(confirmPanel, 0.0f);
    return;
  }
  if (!CanAfford(*car)) {
    // The confirmation stays behind the notice; nothing is paid.
    SetAlpha(resources, 1.0f);
    return;
  }
  if (goldCoinsManager) goldCoinsManager->DecreaseCoins(car->carPriceGold);
  if (silverCoinsManager) silverCoinsManager->DecreaseCoins(car->carPriceSilver);
  ProfileStore::WriteInt(car->carName, 1);
  SetAlpha(confirmPanel, 0.0f);
  AddToProfileCount("UnlockedCarsCounter", 1);
  UpdateCars();
}

void GUI_CarSelection::ConfirmCancelButton() { SetAlpha(confirmPanel, 0.0f); }

void GUI_CarSelection::ResourcesOkButton() {
  if (purchasePanel) {
    purchasePanel->PlayForward();
  } else if (openShop) {
    openShop();
  }
  SetAlpha(resources, 0.0f);
}

void GUI_CarSelection::ResourcesCancelButton() { SetAlpha(resources, 0.0f); }
void GUI_CarSelection::ErrorPopUpButton() { Show(errorPopUp, false); }
void GUI_CarSelection::ShowError() { Show(errorPopUp, true); }

void GUI_CarSelection::Update() {
  PreviewModifications();
  UpdateNotificationIcons();
}

void GUI_CarSelection::UpdateNotificationIcons() {
  CarModifierMainMenu* shown = CarOnShow();
  if (notificationIcon) Show(notificationIcon, shown && !shown->Owned() && CanAfford(*shown));
  if (!notificationIconGarage) return;
  // The walk from the first car: owned cars clear the icon, the first locked car whose gold is
  // covered decides it.
  for (CarModifierMainMenu* car : playerCars) {
    if (!car) continue;
    if (car->Owned()) {
      Show(notificationIconGarage, false);
      continue;
    }
    if (car->carPriceGold > Gold()) continue;
    if (ProfileStore::ReadInt("AWARDPOINTS") >= car->carPriceSilver)
      Show(notificationIconGarage, true);
    break;
  }
}

}  // namespace game
