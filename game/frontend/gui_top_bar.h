#pragma once
// The bar over every menu screen: the player's level and experience, the fuel gauge, the two
// wallets, and the settings button that gives way to a back button while a sub-screen is open.
// It also holds the shortcuts to the shop's fuel and free-coins tabs and the one-time reward for
// visiting the game's video channel.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/frontend/purchase_tab.h"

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

class GUI_BackButton;
class WalletCounter;

class GUI_TopBar : public engine::Component {
 public:
  static constexpr int kXpPerLevel = 1000;
  static constexpr int kFullTank = 10;
  static constexpr int kVideoChannelGold = 2000;
  static constexpr int kVideoChannelSilver = 10;

  // Scene settings.
  engine::ui::Label *playerLevel = nullptr, *fuelText = nullptr;
  engine::ui::Sprite *xpFillBar = nullptr, *fuelFillBar = nullptr;
  engine::GameObject *settingsButton = nullptr, *backButton = nullptr;
  engine::ui::TweenAlpha* notificationsPanelTween = nullptr;
  engine::ui::Widget* noInternetNotification = nullptr;
  engine::ui::TweenAlpha* purchasePanel = nullptr;
  // Opens a tab of the shop panel; set by the shop's builder.
  std::function<void(PurchaseTab)> purchaseScript;
  // Opens the settings screen; set by the settings builder.
  std::function<void()> settingsScript;
  GUI_BackButton* backButtonScript = nullptr;
  engine::GameObject* mainCamera = nullptr;
  // The wallets the video-channel reward is paid through.
  WalletCounter *goldCounter = nullptr, *silverCounter = nullptr;
  // The game's video channel, opened by YoutubeChannelClick.
  std::string videoChannelUrl;

  int fuel = 0;  // the fuel last read
  // A sub-screen of the menu is open: the back button shows instead of settings.
  bool purchaseButtons = false;

  void Start() override;
  void Update() override;

  void ResetButtons();
  void ResetStats();
  // Button handlers.
  void SettingsButton();
  void BackButtonFunction();
  void ShowFuelPanel();
  void FreeCoinsClick();
  void YoutubeChannelClick();

 private:
  void OpenPurchasePanel(PurchaseTab tab);
  void ShowNoInternet();
};

}  // namespace game
