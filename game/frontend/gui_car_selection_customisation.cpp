// The garage's upgrade rows and customisation panels: upgrades bought level by level, paint,
// rims, ride height and camber previewed on the car on show and paid in gold when applied.
#include "engine/core/game_object.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/core/wallet_counter.h"
#include "game/frontend/car_modifier_main_menu.h"
#include "game/frontend/gui_car_selection.h"

namespace game {
namespace {

constexpr float kMaxCamber = 15.0f;         // degrees at the slider's end
constexpr float kRideHeightPerUnit = 0.1f;  // metres of preview per unit of slider
// The level at which a row is complete. It matches the three bars of a row, and prices are read at
// indices 0 to 2 below it, so raising it would also need more bars and longer price lists.
constexpr int kTopLevel = 3;

void Play(engine::ui::Tweener* t, bool forward) {
  if (t) t->Play(forward);
}
void Enable(engine::Component* c, bool on) {
  if (c) c->SetEnabled(on);
}

}  // namespace

// Ties a category number to its widgets, its price list and the suffix that, added to the car's
// name, forms the profile key of its level. The pointers refer to this object's own members, so a
// row is for immediate use. Any number other than 0, 1 or 2 gives the brakes row.
GUI_CarSelection::UpgradeRow GUI_CarSelection::Row(int category) {
  switch (category) {
    case 0:
      return {"Acc", &engineBars, engineUpgradePrice, engineCostCoin, &enginePrice};
    case 1:
      return {"Speed", &gearBars, gearUpgradePrice, gearCostCoin, &gearPrice};
    case 2:
      return {"Handling", &tyreBars, tyresUpgradePrice, tyreCostCoin, &tyrePrice};
    default:
      return {"Brakes", &brakeBars, brakesUpgradePrice, brakeCostCoin, &brakePrice};
  }
}

void GUI_CarSelection::UpdateUpgradeRows() {
  CarModifierMainMenu* car = CarOnShow();
  if (!car) return;
  for (int category = 0; category < 4; ++category) {
    UpgradeRow row = Row(category);
    int level = ProfileStore::ReadInt(car->carName + row.suffix);
    // Other stored levels leave the row as it was.
    if (level < 1 || level > kTopLevel) continue;
    // The first `level` bars light up: at level 2, bars 0 and 1 are on and bar 2 is off.
    for (int bar = 0; bar < 3; ++bar) Enable((*row.bars)[static_cast<size_t>(bar)], bar < level);
    bool more = level < kTopLevel;
    Enable(row.coin, more);
    Enable(row.price, more);
    // The stored level doubles as the index of the next step's price, as in BuyUpgrade: at level 1
    // the label shows entry 1, the cost of reaching level 2. A list that is too short leaves the
    // old text.
    if (more && row.price && static_cast<size_t>(level) < row.prices->size()) {
      row.price->text =
          engine::Culture::Current().Format((*row.prices)[static_cast<size_t>(level)], "N0");
    }
  }
}

void GUI_CarSelection::UpdateSliders() {
  CarModifierMainMenu* car = CarOnShow();
  if (!car) return;
  tempSuspension =
      CarModifierMainMenu::RideHeightFor(ProfileStore::ReadFloat(car->carName + "Suspension"));
  // Set without notifying, so loading stored values does not count as the player moving the
  // slider.
  if (suspensionSlider) suspensionSlider->SetValueWithoutNotify(tempSuspension);
  // Camber is stored in degrees while the slider holds a fraction: 7.5 stored gives 0.5.
  tempCamber = ProfileStore::ReadFloat(car->carName + "Camber") / kMaxCamber;
  if (camberSlider) camberSlider->SetValueWithoutNotify(tempCamber);
  if (fillbarSuspension) fillbarSuspension->SetFillAmount(tempSuspension);
  if (fillbarCamber) fillbarCamber->SetFillAmount(tempCamber);
}

// Test and payment are one step, so callers do all their other checks first and write to the
// profile only after true comes back. A price equal to the gold held is accepted.
bool GUI_CarSelection::PayGold(int price) {
  if (Gold() < price) {
    if (resources) resources->alpha = 1.0f;
    return false;
  }
  if (goldCoinsManager) goldCoinsManager->DecreaseCoins(price);
  return true;
}

void GUI_CarSelection::BuyUpgrade(int category) {
  CarModifierMainMenu* car = CarOnShow();
  if (!car || !car->Owned()) return;
  UpgradeRow row = Row(category);
  const std::string key = car->carName + row.suffix;
  int level = ProfileStore::ReadInt(key);
  // Checked before paying, so a finished row, at level 3, costs nothing more when pressed.
  if (level > kTopLevel - 1 || level < 0) return;
  if (static_cast<size_t>(level) >= row.prices->size()) return;
  if (!PayGold((*row.prices)[static_cast<size_t>(level)])) return;
  // From level 1, entry 1 of the prices has been paid and 2 is stored; UpdateCars then redraws the
  // bars and the next price from the profile.
  ProfileStore::WriteInt(key, level + 1);
  UpdateCars();
}

void GUI_CarSelection::EngineUpgradeButton() { BuyUpgrade(0); }
void GUI_CarSelection::GearUpgradeButton() { BuyUpgrade(1); }
void GUI_CarSelection::TyresUpgradeButton() { BuyUpgrade(2); }
void GUI_CarSelection::BrakesUpgradeButton() { BuyUpgrade(3); }

void GUI_CarSelection::TogglePanel(Panel panel) {
  CarModifierMainMenu* car = CarOnShow();
  if (!car) return;
  // A locked car is bought before it is changed.
  if (!car->Owned()) {
    ShowError();
    return;
  }
  // The panel's own flag and tween.
  struct Entry {
    Panel panel;
    bool* flag;
    engine::ui::Tweener* tween;
  };
  // Built on each call because the entries point at this object's flags and at the tweens
  // currently set.
  const Entry entries[] = {{Panel::Upgrades, &upgradesBool, upgradesPanel},
                           {Panel::Paint, &paintBool, paintPanel},
                           {Panel::Rims, &rimBool, rimsPanel},
                           {Panel::Modifications, &modificationsBool, modificationsPanel}};
  for (const Entry& e : entries) {
    if (e.panel != panel) continue;
    *e.flag = !*e.flag;
    Play(e.tween, *e.flag);
  }
  // The other panels close through their cancels (their previews revert); a button
  // never runs its own.
  if (panel != Panel::Paint) PaintCancelButton();
  if (panel != Panel::Rims) RimsCancelButton();
  if (panel != Panel::Modifications) ModificationCancel();
  SpecsCancel();
  if (panel != Panel::Upgrades) {
    Play(upgradesPanel, false);
    upgradesBool = false;
  }
}

void GUI_CarSelection::UpgradesButton() { TogglePanel(Panel::Upgrades); }
void GUI_CarSelection::PaintButton() { TogglePanel(Panel::Paint); }
void GUI_CarSelection::RimSelectionButton() { TogglePanel(Panel::Rims); }
void GUI_CarSelection::ModificationsButton() { TogglePanel(Panel::Modifications); }

void GUI_CarSelection::SelectColor(int k) {
  CarModifierMainMenu* car = CarOnShow();
  if (!car || k < 1 || k > static_cast<int>(colors.size())) return;
  // Buttons count from 1 and the list from 0: button 3 picks colors[2]. The index is kept for
  // ApplyPaintButton, where the gold is taken.
  colorCounter = k - 1;
  const engine::Vec4& c = colors[static_cast<size_t>(colorCounter)];
  car->SetColor(c.r, c.g, c.b, c.a);
}

void GUI_CarSelection::ApplyPaintButton() {
  CarModifierMainMenu* car = CarOnShow();
  // The index is tested before PayGold, so no gold goes on a colour that is not in the list.
  if (!car || colorCounter < 0 || colorCounter >= static_cast<int>(colors.size())) return;
  if (!PayGold(paintPrice)) return;
  const engine::Vec4& c = colors[static_cast<size_t>(colorCounter)];
  car->SaveColor(c.r, c.g, c.b, c.a);
  paintBool = false;
  Play(paintPanel, false);
}

void GUI_CarSelection::PaintCancelButton() {
  if (CarModifierMainMenu* car = CarOnShow()) car->RestoreColor();
  paintBool = false;
  Play(paintPanel, false);
}

void GUI_CarSelection::SelectRim(int n) {
  CarModifierMainMenu* car = CarOnShow();
  if (!car || n < 1 || n > car->RimCount()) return;
  rimsCounter = n;
  car->ShowRim(n);
}

void GUI_CarSelection::RimsApplyButton() {
  CarModifierMainMenu* car = CarOnShow();
  // The pick outlives a change of car, so it is tested again against the rim count of the car now
  // on show.
  if (!car || rimsCounter < 1 || rimsCounter > car->RimCount()) return;
  if (!PayGold(rimsPrice)) return;
  ProfileStore::WriteInt(car->carName + "Rims", rimsCounter);
  rimBool = false;
  Play(rimsPanel, false);
}

void GUI_CarSelection::RimsCancelButton() {
  rimBool = false;
  Play(rimsPanel, false);
  // Puts back the rim the car reports as stored, replacing whatever SelectRim last previewed.
  if (CarModifierMainMenu* car = CarOnShow()) car->ShowRim(car->StoredRim());
}

void GUI_CarSelection::PreviewModifications() {
  if (!modificationsBool) return;
  CarModifierMainMenu* car = CarOnShow();
  if (!car || !suspensionSlider || !camberSlider) return;
  newCamber = camberSlider->value() * kMaxCamber;
  car->SetCamber(newCamber);
  newSuspension = suspensionSlider->value() * kRideHeightPerUnit;
  car->SetSuspension(newSuspension);
  if (fillbarCamber) fillbarCamber->SetFillAmount(camberSlider->value());
  if (fillbarSuspension) fillbarSuspension->SetFillAmount(suspensionSlider->value());
}

void GUI_CarSelection::ModificationApply() {
  CarModifierMainMenu* car = CarOnShow();
  if (!car || !suspensionSlider || !camberSlider) return;
  if (!PayGold(modificationPrice)) return;
  // Suspension is handed over as the raw slider position, camber in degrees; UpdateSliders relies
  // on the latter when it divides by kMaxCamber.
  car->SaveSuspension(suspensionSlider->value());
  car->SaveCamber(camberSlider->value() * kMaxCamber);
  Play(modificationsPanel, false);
  modificationsBool = false;
}

void GUI_CarSelection::ModificationCancel() {
  if (CarModifierMainMenu* car = CarOnShow()) {
    tempSuspension =
        CarModifierMainMenu::RideHeightFor(ProfileStore::ReadFloat(car->carName + "Suspension"));
    car->SetSuspension(tempSuspension);
    car->SetCamber(ProfileStore::ReadFloat(car->carName + "Camber"));
  }
  Play(modificationsPanel, false);
  // Clearing the flag stops PreviewModifications, which would otherwise put the slider values back
  // on the car at the next Update.
  modificationsBool = false;
}

void GUI_CarSelection::SpecsCancel() {
  specsBool = false;
  Play(specsPanel, false);
}

// The cancels act on the car that `counter` names at the time, so a caller changing cars must run
// this before moving it. The specifications close too, which is why ChangeCar opens them again
// afterwards. With no car on show the panels still close.
void GUI_CarSelection::CloseAllModifications() {
  Play(upgradesPanel, false);
  PaintCancelButton();
  ModificationCancel();
  RimsCancelButton();
  SpecsCancel();
  upgradesBool = false;
}

}  // namespace game
