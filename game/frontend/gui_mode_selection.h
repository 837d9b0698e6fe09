#pragma once
// The mode board of the main menu: it writes the run mode ("GameMode") and leads on to the
// next screen (environments, the challenge board or the race list). Four modes are bought once
// with gold and silver together; endless is always open; free mode is free but can be started
// only once every ten minutes, and the board counts that wait down while it is open.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class WalletCounter;

class GUI_ModeSelection : public engine::Component {
 public:
  // Scene settings.
  WalletCounter* goldCoinsManager = nullptr;
  WalletCounter* silverCoinsManager = nullptr;
  int challengesPrice = 0, policeChasePrice = 0, racingPrice = 0, timeTrailPrice = 0;
  int challengesPriceSilver = 0, policeChasePriceSilver = 0, racingPriceSilver = 0,
      timeTrailPriceSilver = 0;
  // Price tags: 0 challenges, 1 police chase, 2 racing, 3 time trial.
  std::vector<engine::GameObject*> prices;
  // Price labels of the tags: 1 police chase, 2 racing, 3 time trial (0 is not filled).
  std::vector<engine::ui::Label*> priceLabels, priceLabelsSilver;
  // Notice icons: 1 racing, 2 time trial, 3 police chase; 0 belongs to another screen and is
  // only read here.
  std::vector<engine::GameObject*> notificationIcons;
  engine::GameObject* notificationIconQuickStart = nullptr;
  engine::ui::Label* costLabel = nullptr;
  engine::ui::Label* costLabelSilver = nullptr;
  engine::ui::Widget* confirmPurchasePanel = nullptr;
  engine::ui::Widget* resourcesPanel = nullptr;
  engine::ui::TweenAlpha* thisPanel = nullptr;
  engine::ui::TweenAlpha* challengesPanel = nullptr;
  engine::ui::TweenAlpha* racingPanel = nullptr;
  engine::ui::TweenAlpha* envSelectionPanel = nullptr;
  engine::ui::TweenAlpha* purchasePanel = nullptr;
  engine::ui::Label* freeModeTimer = nullptr;
  engine::GameObject* freeModeTimerContainer = nullptr;
  // The cards' highlights, by "GameMode" − 1: the mode chosen last stands out.
  std::vector<engine::GameObject*> selections;

  static constexpr int kFreeModeWaitSeconds = 10 * 60;

  void Start() override;
  void Update() override;

  // Button handlers.
  void SelectEndless();
  void SelectChallenges() { SelectPaidMode(2); }
  void SelectPoliceChase() { SelectPaidMode(3); }
  void SelectRacing() { SelectPaidMode(4); }
  void SelectTimeTrail() { SelectPaidMode(5); }
  void SelectFreeMode();
  void ConfirmButton();
  void CancelButton();
  void UnlockButton();
  void Resources();
  void CancelResources();

  // The free-mode countdown, once a second while the board exists.
  void StartTimer();

 private:
  struct PaidMode {
    int gameMode;
    const char* unlockKey;
    int priceTag;
    int gold;
    int silver;
    engine::ui::TweenAlpha* next;
  };
  // The paid mode with this "GameMode" number, or false for 1, 6 and anything else.
  bool FindPaidMode(int gameMode, PaidMode& out) const;
  void SelectPaidMode(int gameMode);
  void GoTo(engine::ui::TweenAlpha* next);
  bool CanAfford(const PaidMode& mode) const;
};

}  // namespace game
