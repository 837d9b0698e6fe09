#pragma once
// The last screen before a run: pick one of the two highways (buying the second with gold and
// silver while it is locked) and continue. Continuing costs one fuel unit, starts the free-mode
// wait in free mode and goes through the loading screen into the highway's scene; with an empty
// tank the shop opens on its fuel offers instead. The race list and the challenge board start
// their runs through the same continue.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Animation;
}
namespace engine::ui {
class Label;
class Selectable;
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_TopBar;
class WalletCounter;

class GUI_EnvSelection : public engine::Component {
 public:
  static constexpr int kEnvironment1 = 3;  // build indices of the two highways
  static constexpr int kEnvironment2 = 4;
  static constexpr int kLoadingScene = 2;
  static constexpr int kFullTank = 10;

  // Scene settings.
  WalletCounter* goldCoinsManager = nullptr;
  WalletCounter* silverCoinsManager = nullptr;
  int price_Env02_Gold = 0;
  int price_Env02_Silver = 0;
  engine::GameObject* continueButtonEnv = nullptr;
  std::vector<engine::GameObject*> unlockButtons;  // 0: environment 2
  engine::GameObject* notificationLocation02 = nullptr;
  engine::GameObject* rewardsContainer = nullptr;
  engine::ui::Widget* confirmPanel = nullptr;
  engine::ui::Widget* resourcesPanel = nullptr;
  engine::ui::Label* uCCPGold = nullptr;
  engine::ui::Label* uCCPSilver = nullptr;
  engine::ui::TweenAlpha* purchasePanel = nullptr;
  engine::Animation* fuelAnimation = nullptr;  // plays its clip kFuelAnimationClip
  static constexpr const char* kFuelAnimationClip = "FuelSpent";
  GUI_TopBar* topBarScript = nullptr;  // its ShowFuelPanel opens the shop's fuel offers
  // The two cards' highlights: the environment chosen stands out.
  std::vector<engine::GameObject*> selections;
  // Every control that starts a run (this screen's continue, the race list's and the challenge
  // board's): all of them go dead at the first start, so one visit starts one run.
  std::vector<engine::ui::Selectable*> startControls;

  // State.
  std::vector<int> unlockCostsGold = std::vector<int>(5, 0);
  std::vector<int> unlockCostsSilver = std::vector<int>(5, 0);
  int unlockCounter = 0;
  int counter = 0;  // the build index of the environment chosen; 0 until one is

  void Start() override;
  void Update() override;

  void RefreshIcons();
  // Button handlers.
  void SelectEnv01();
  void SelectEnv02();
  void UnlockButton02();
  void ConfirmPanelConfirmButton();
  void ConfirmPanelCancelButton();
  void ResourcesOkButton();
  void ResourcesCancelButton();
  void ContinueButtonEnvSelect();

  // A run has been started from this visit of the menu.
  bool runStarted() const { return runStarted_; }

 private:
  engine::Routine LoadLevel();
  void ShowChoice(int chosen);

  bool runStarted_ = false;
};

}  // namespace game
