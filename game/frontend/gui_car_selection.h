#pragma once
// The garage: browse the cars on the turntable one at a time, read each one's maker, name,
// year and ratings, buy a locked car with gold and silver, select an owned one for the next
// run; upgrade an owned car step by step and change its paint, rims, ride height and camber,
// each previewed on the car at once and paid in gold when applied. Keeps the two notice icons
// up to date: one on the car on show when it is locked but affordable, one on the hub's garage
// button when some locked car is.
//
// The rules about the car itself live in gui_car_selection.cpp, the upgrade rows and the
// customisation panels in gui_car_selection_customisation.cpp.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Label;
class Slider;
class Sprite;
class Tweener;
class Widget;
}  // namespace engine::ui

namespace game {

class CarModifierMainMenu;
class WalletCounter;

class GUI_CarSelection : public engine::Component {
 public:
  using Bars = std::array<engine::ui::Sprite*, 3>;

  // --- The cars and their purchase (scene settings) ---
  std::vector<CarModifierMainMenu*> playerCars;
  std::vector<engine::GameObject*> purchasePrices;  // one price tag per car
  int counter = 0;                                  // the car on show
  WalletCounter* goldCoinsManager = nullptr;
  WalletCounter* silverCoinsManager = nullptr;
  engine::ui::Tweener* carDetails = nullptr;    // slides the name block out and back
  engine::ui::Tweener* unlockButton = nullptr;  // slides the buy/select button out and back
  engine::ui::Label* carDetailsYear = nullptr;
  engine::ui::Label* carDetailsName = nullptr;
  engine::ui::Label* carUnlockLabel = nullptr;
  engine::ui::Label* cp_costGold = nullptr;
  engine::ui::Label* cp_costSilver = nullptr;
  engine::ui::Sprite* speedFillBar = nullptr;
  engine::ui::Sprite* powerFillBar = nullptr;
  engine::ui::Sprite* handlingFillBar = nullptr;
  engine::ui::Sprite* brakesFillBar = nullptr;
  engine::ui::Widget* confirmPanel = nullptr;    // alpha 0 hidden, 1 shown
  engine::ui::Widget* resources = nullptr;       // "not enough coins"
  engine::ui::Tweener* purchasePanel = nullptr;  // the shop panel, when the scene has one
  // Opens the shop when the scene has no purchasePanel tween of its own (the hub's shop).
  std::function<void()> openShop;
  engine::ui::Tweener* modeSelection = nullptr;
  engine::ui::Tweener* garagePanel = nullptr;
  engine::GameObject* blackCamera = nullptr;
  engine::GameObject* mainCamera = nullptr;
  engine::AudioSource* mainMenuMusic = nullptr;
  engine::AudioSource* garageMusic = nullptr;
  engine::GameObject* notificationIcon = nullptr;
  engine::GameObject* notificationIconGarage = nullptr;
  engine::GameObject* errorPopUp = nullptr;
  engine::ui::Tweener* specsPanel = nullptr;
  bool specsBool = false;
  // Raised when a car comes onto the turntable (the showroom turns it towards the camera).
  std::function<void(int)> onCarShown;

  // --- Upgrades and customisation (scene settings) ---
  Bars engineBars{}, gearBars{}, tyreBars{}, brakeBars{};
  engine::ui::Label* engineUpgradePrice = nullptr;
  engine::ui::Label* gearUpgradePrice = nullptr;
  engine::ui::Label* tyresUpgradePrice = nullptr;
  engine::ui::Label* brakesUpgradePrice = nullptr;
  engine::ui::Sprite* engineCostCoin = nullptr;
  engine::ui::Sprite* gearCostCoin = nullptr;
  engine::ui::Sprite* tyreCostCoin = nullptr;
  engine::ui::Sprite* brakeCostCoin = nullptr;
  std::vector<int> enginePrice, gearPrice, tyrePrice, brakePrice;  // at least three entries
  int modificationPrice = 0, paintPrice = 0, rimsPrice = 0;
  std::vector<engine::Vec4> colors;  // the paint colours, index 0..11
  int colorCounter = 0;
  int rimsCounter = 1;
  engine::ui::Slider* suspensionSlider = nullptr;
  engine::ui::Slider* camberSlider = nullptr;
  engine::ui::Sprite* fillbarSuspension = nullptr;
  engine::ui::Sprite* fillbarCamber = nullptr;
  engine::ui::Tweener* upgradesPanel = nullptr;
  engine::ui::Tweener* paintPanel = nullptr;
  engine::ui::Tweener* rimsPanel = nullptr;
  engine::ui::Tweener* modificationsPanel = nullptr;
  bool upgradesBool = false, paintBool = false, rimBool = false, modificationsBool = false;
  float tempSuspension = 0.0f, tempCamber = 0.0f, newSuspension = 0.0f, newCamber = 0.0f;

  void Start() override;
  void Update() override;

  CarModifierMainMenu* CarOnShow() const;

  // --- Car selection and purchase ---
  void NextCar();
  void PreviousCar();
  void SelectButton();
  void ConfirmConfirmButton();
  void ConfirmCancelButton();
  void ResourcesOkButton();
  void ResourcesCancelButton();
  void SpecsButton();
  void ErrorPopUpButton();
  void CarDetailsTweenFinished();
  void unlockButtonTweenFinished();  // NOLINT: the handler's given name
  void UpdateCars();
  void ShowError();

  // --- Upgrades and customisation ---
  void UpgradesButton();
  void PaintButton();
  void RimSelectionButton();
  void ModificationsButton();
  void PaintCancelButton();
  void RimsCancelButton();
  void ModificationCancel();
  void SpecsCancel();
  void CloseAllModifications();
  void EngineUpgradeButton();
  void GearUpgradeButton();
  void TyresUpgradeButton();
  void BrakesUpgradeButton();
  void ApplyPaintButton();
  void RimsApplyButton();
  void ModificationApply();
  // Colour button k (1..12) and rim button n (1..16).
  void SelectColor(int k);
  void SelectRim(int n);

 private:
  enum class Panel { Upgrades, Paint, Rims, Modifications };
  struct UpgradeRow {
    const char* suffix;
    Bars* bars;
    engine::ui::Label* price;
    engine::ui::Sprite* coin;
    const std::vector<int>* prices;
  };

  void ChangeCar(int step);
  void ShowCarOnly();
  void UpdateNotificationIcons();
  bool CanAfford(const CarModifierMainMenu& car) const;
  int Gold() const;

  UpgradeRow Row(int category);
  void UpdateUpgradeRows();
  void UpdateSliders();
  void BuyUpgrade(int category);
  void TogglePanel(Panel panel);
  void PreviewModifications();
  // Tests the gold for a price; shows the not-enough-coins panel when it falls short.
  bool PayGold(int price);
};

}  // namespace game
