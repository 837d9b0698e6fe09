#pragma once
// The menu's back-button router: the device's back key (Escape on the desktop), the pad's back
// button and the top bar's back button all close the one panel in front. Panels are looked at
// in the order of `panels` (pop-ups before the screens they sit on, the hub last); the first
// one fully shown (alpha exactly 1) closes, by its object's name. A panel still fading is
// passed over, so a quick double press never closes two screens.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_TopBar;

class GUI_BackButton : public engine::Component {
 public:
  // Scene settings: the panels in the order they are looked at.
  std::vector<engine::ui::Widget*> panels;
  engine::ui::TweenAlpha *dailybonusPanel = nullptr, *modeSelection = nullptr,
                         *envSelection = nullptr, *mainPanel = nullptr, *creditsPanel = nullptr,
                         *selectLeaderboard = nullptr, *racingmodePanel = nullptr,
                         *challengesPanel = nullptr, *quitGamePanel = nullptr,
                         *awardsPanel = nullptr, *carSelectionPanel = nullptr,
                         *purchasePanelTween = nullptr;
  engine::ui::Widget *modeSelectionPurchasePanel = nullptr, *modeSelectionResourcesPanel = nullptr,
                     *confirmCarSelection = nullptr, *resourcesCarSelection = nullptr,
                     *resourcesPanel = nullptr, *confirmPanel = nullptr;
  engine::AudioSource *mainMenuMusic = nullptr, *garageMusic = nullptr;
  engine::GameObject *blackCamera = nullptr, *mainCamera = nullptr;
  GUI_TopBar* topBarScript = nullptr;
  // The settings screen's close button and the notification component's close, set by the
  // screens that own them.
  std::function<void()> settingsCloseButton;
  std::function<void()> closeNotification;
  // Asked before any panel closes: one that says true took the back key (a key being chosen
  // gives up waiting rather than the screen closing).
  std::vector<std::function<bool()>> backFirst;
  // The daily bonus's own close, so the back key lets the menu's notices follow the bonus as
  // its close button does; without it the bonus panel only fades out.
  std::function<void()> dailyBonusClose;
  // The welcome panel's start button and the tour's cancel, set by the guides' builder.
  std::function<void()> closeWelcomePanel, cancelTour;
  // The leaderboard screen's close, set by its builder.
  std::function<void()> closeLeaderboard;

  void Update() override;

  void BackButton();
  void ClosePanel(std::string_view panelName);
  // The panel BackButton would close now, or null.
  engine::ui::Widget* FrontPanel() const;
  // Whether the panel of that name is on screen at all (shown or fading).
  bool Showing(std::string_view panelName) const;
};

}  // namespace game
