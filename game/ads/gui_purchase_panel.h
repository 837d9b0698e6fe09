#pragma once
// The shop panel of the main menu in its two tabs. The fuel tab refills the tank with gold or
// for a rewarded video; the free-coins tab pays silver for a rewarded video and for installing
// one of the three promoted sibling apps, gold (through the credits panel) for a first visit of
// each social page, and holds the static-ad offer with its cooldown ring.
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class CoinsManager;
class CoinsManagerSilver;
class GUI_Credits;

class GUI_PurchasePanel : public engine::Component {
 public:
  static constexpr int kFullTank = 10;
  static constexpr int kFuelPerOffer = 2;
  static constexpr int kInstallReward = 20;  // silver, once per promoted app
  static constexpr float kStaticAdCooldown = 120.0f;
  static constexpr const char* kNotCompleted = "Reward ads not Completed!!";

  // One promoted sibling app: where its store page is and how the device knows it.
  struct PromotedApp {
    std::string link;       // store page address
    std::string packageId;  // Android package identifier
  };

  // Scene settings.
  CoinsManager* goldCoinsManager = nullptr;
  CoinsManagerSilver* silverCoinsManager = nullptr;
  engine::ui::TweenAlpha* notificaionsPanelTween = nullptr;
  engine::ui::Widget *notificationRewardAppInstall = nullptr, *notificationNoInternet = nullptr,
                     *notificationAdNotAvailable = nullptr, *notificationFuelVideo = nullptr,
                     *notificationFreeGoldVideo = nullptr;
  engine::GameObject *fuelContainer = nullptr, *freegoldContainer = nullptr;
  int fuelPurchasePrice = 500;
  engine::ui::Label* fuelPriceLabel = nullptr;
  int freeCoinsReward = 20;
  // The static-ad offer's reward: the offer has no source of ads yet, so it is never paid.
  int freeCoinsRewardStatic = 0;
  engine::GameObject *facebookReward = nullptr, *twitterReward = nullptr, *youtubeReward = nullptr;
  engine::ui::Label *facebookLabel = nullptr, *twitterLabel = nullptr, *youtubeLabel = nullptr;
  engine::GameObject *tolmarInstallReward = nullptr, *brisenInstallReward = nullptr,
                     *ondrelInstallReward = nullptr;
  engine::ui::Label *tolmarInstallLabel = nullptr, *brisenInstallLabel = nullptr,
                    *ondrelInstallLabel = nullptr;
  PromotedApp tolmar, brisen, ondrel;
  GUI_Credits* creditsScript = nullptr;
  engine::ui::Sprite* circleFillBar = nullptr;
  bool staticAdBool = false;

  // Run time.
  float _staticTimer = kStaticAdCooldown;
  bool _tolmarCheck = false, _brisenCheck = false, _ondrelCheck = false;

  void Update() override;
  // Back from the store: the apps the player was sent to are tested for installation.
  void OnApplicationFocus(bool hasFocus) override;

  // Button handlers.
  void OpenTabFuel();
  void OpenTabFreeCoins();
  void PurchaseFuel();
  void FuelAD();
  void FreeCoinsAD();
  void FreeCoinsStaticAD();
  void FacebookClick();
  void TwitterClick();
  void YoutubeClick();
  void TolmarAdClick();
  void BrisenAdClick();
  void OndrelAdClick();

  // The fuel tab shows (false: the free-coins tab).
  bool FuelTabOpen() const;

 private:
  void ShowNotice(engine::ui::Widget* notice);
  // True (and the no-connection notice shown) when the device is offline.
  bool Offline();
  void AppAdClick(const PromotedApp& app, const char* installedKey, bool& check);
  void CheckInstalled(const PromotedApp& app, const char* installedKey, bool& check);
  void AddFuel();
  void PayFreeCoins();
};

}  // namespace game
