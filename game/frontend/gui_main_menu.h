#pragma once
// The main menu's hub: the screen every menu screen is reached from. When the menu scene
// starts it reopens the screen a run or a notice asked for through the one-shot profile flags
// ("ChallengesNext" and "RacingNext" after a run, "MainMenuGarage" and "MainMenuModeSelection"
// from the notices), then waits for the player.
//
// The hub runs before every other component of the menu scene, so its start-up check reads
// "ChallengesNext" and "RacingNext" before mode selection, which opens the right board and
// clears them, has started.
#include <string>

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

class GUI_Leaderboard;
class GUI_TopBar;
class ShareNetwork;

class GUI_MainMenu : public engine::Component {
 public:
  // Scene settings.
  engine::AudioSource *mainMenuMusic = nullptr, *garageMusic = nullptr;
  engine::ui::TweenAlpha *thisPanel = nullptr, *selectionPanel = nullptr,
                         *modeSelectionPanel = nullptr, *awardsPanel = nullptr,
                         *dailyBonusPanel = nullptr, *selectLeaderboardPanel = nullptr,
                         *quitGamePanel = nullptr, *notificationPanelTween = nullptr;
  engine::ui::Widget* notificationNoInternet = nullptr;
  GUI_TopBar* topBarScript = nullptr;
  engine::GameObject *blackCamera = nullptr, *mainCamera = nullptr;
  ShareNetwork* shareScript = nullptr;
  GUI_Leaderboard* leaderboardScript = nullptr;
  // A phone's menu takes the whole screen; a desktop window stays as the player set it.
  bool fullScreenAtStart = false;

  int ExecutionOrder() const override { return -100; }
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Button handlers.
  void GarageButton();
  void FreeModeButton();
  void ShowAchievements();
  void ShowDailyBonus();
  void ShowLearboard();
  void LeaderboardCancelButton();
  // The leaderboard choice: the local board of best runs, on the mode played last or on
  // endless.
  void ShowLeaderBoardExperiencePoints();
  void ShowLeaderboardLevel();
  void ShareGameButton();
  void RateUsButton();
  void AdClick();
  void ExitGameButton();
  void ExitGameYesButton();
  void ExitGameNoButton();

 private:
  engine::Routine StartUp();
  void ReopenAfterRun();
  void ReopenForNotice();
  void OpenSubScreen(engine::ui::TweenAlpha* panel);
};

}  // namespace game
