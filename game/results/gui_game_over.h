#pragma once
// The results screen that closes every run. When the run is over it shows a heading for the
// mode and its outcome, lists the statistics with the coins each earned, pays gold and silver
// into the wallets, grants experience and levels, adds the run to the lifetime statistics,
// pays a first-time challenge or race reward, and offers (once per installation) to double
// the score by a rewarded video. From here the player plays again or returns to the menu.
//
// The buttons are live from the first page, so the whole pay is written to the profile the
// moment the results open (and a double the moment it is granted); the counting, the coin
// flight and the level steps that follow only show what is already owed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Animation;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
class Sprite;
class TweenAlpha;
class TweenScale;
class Widget;
}  // namespace engine::ui

namespace game {

class CoinsManager;
class CoinsManagerSilver;
class GameplayHandler;
class PlayerHandler;

class GUI_GameOver : public engine::Component {
 public:
  // Scene references.
  engine::Animation* thisPanelAnimation = nullptr;                // holds "GameoverPanelAnimation"
  std::vector<int> challengeRewardsGold, challengeRewardsSilver;  // 30 each, challenge n at n - 1
  std::vector<int> racingRewardsGold, racingRewardsSilver;        // 10 each, race n at n - 1
  engine::ui::TweenScale* headingScale = nullptr;
  engine::ui::TweenAlpha* thisPanelTween = nullptr;
  engine::ui::TweenAlpha* mainControlsPanel = nullptr;
  engine::GameObject* finishedScreen = nullptr;
  engine::GameObject* statsScreen = nullptr;
  engine::GameObject* collisionImage = nullptr;
  engine::GameObject* rewards = nullptr;
  engine::GameObject* doubleScoreButton = nullptr;
  engine::GameObject* endScene = nullptr;
  engine::ui::Label* goldCoinsPosition = nullptr;
  engine::ui::Label* silverCoinsPosition = nullptr;
  CoinsManager* coinsManager = nullptr;
  CoinsManagerSilver* coinsManagerSilver = nullptr;
  engine::AudioSource* levelUpSound = nullptr;
  engine::AudioSource* gameplayMusic = nullptr;
  engine::Transform* playerPosition = nullptr;
  engine::Camera* carCamera = nullptr;
  GameplayHandler* gamePlayHandler = nullptr;
  engine::ui::Label *headingText = nullptr, *playAgain = nullptr, *totalScore = nullptr,
                    *distanceCovered = nullptr, *nearMisses = nullptr, *overspeedTime = nullptr,
                    *wrongwayTime = nullptr, *distanceCoveredBonus = nullptr,
                    *nearMissesBonus = nullptr, *overspeedTimeBonus = nullptr,
                    *wrongwayTimeBonus = nullptr, *magicCardBonus = nullptr,
                    *totalMoneyBonus = nullptr, *rewards_gold = nullptr, *rewards_silver = nullptr,
                    *experiencePoints = nullptr, *playerLevel = nullptr, *fuelText = nullptr,
                    *doubledScore = nullptr, *doubledScore02 = nullptr;
  engine::ui::Sprite* xpFillBar = nullptr;
  engine::ui::Sprite* fuelFillBar = nullptr;
  int de = 0;  // game-over counter for the native rate dialog

  // The in-game rate-us panel and the menu notifications' purchase hints come with screens of
  // their own; until a scene plugs them in here, the steps that use them are skipped.
  std::function<void()> rateUsPanel;  // the rate-us panel's ShowRateUsPanel
  std::function<bool()> checkForCars, checkForLocations;
  engine::ui::TweenAlpha* notificationPanelTween = nullptr;
  std::vector<engine::ui::Widget*> notificationChildrens;
  // Offers the run (score, km, near misses) to the local leaderboard when its pay is written:
  // the place it took on its mode's board, 0 when none. The badge shows it with the statistics.
  std::function<int(float, float, int)> enterLeaderboard;
  engine::GameObject* leaderboardBadge = nullptr;
  engine::ui::Label* leaderboardBadgeText = nullptr;
  int leaderboardPlace = 0;

  // Working state.
  PlayerHandler* thisPlayer = nullptr;
  int xp = 0;
  int rewardsGold = 0, rewardsSilver = 0;
  int tempCurr = 0;
  float playTimer = 0.0f;
  bool onceCheck = false;
  bool moveCoins = false;
  engine::GameObject *coinsClone = nullptr, *silverCoinsClone = nullptr,
                     *rewardCoinsGoldClone = nullptr, *rewardCoinsSilverClone = nullptr;
  // ShowRateUS has been started on this screen.
  bool rateUsStarted = false;
  // The run's whole pay is in the profile (from the moment the results open).
  bool payCommitted = false;
  // The run's coins have reached the wallets' read-outs (the statistics are on screen).
  bool coinsPaid = false;

  // The coin multipliers of the shared tuning.
  int totalDistanceMoneyMP() const;
  int totalNearMissMoneyMP() const;
  int totalOverspeedMoneyMP() const;
  int totalOppositeDirectionMP() const;

  void Awake() override;
  void Update() override;

  // Opens the results; a second call on the same screen does nothing.
  void ShowPanel();
  void PlayAgainButton();
  void MainMenuButton();
  void CheckRewards();
  int CalculateExperiencePointsGained();
  void UpdateStats();
  // Writes the run's pay to the profile: the reward, the coins, "TotalScore", the experience
  // and the lifetime statistics. Once per screen.
  void CommitPay();
  // Writes a granted double: the score, the experience and the statistics a second time.
  // Once per screen, and only after the run's own pay.
  void CommitDouble();
  void rate();

  engine::Routine Delay(float time);
  engine::Routine ShowResults();
  engine::Routine SetPlayerLevel();
  engine::Routine DoubleScore();
  engine::Routine ShowRateUS();

 private:
  void GameOverReaction();
  void MoveCoinCopies();
  void ShowNotice(std::size_t index);
  // Adds the experience of "TEMPSCORE" to the profile at once and owes its 50-point steps to
  // the level presentation.
  void GrantExperience();
  void ShowExperience();
  bool panelShown_ = false;
  bool doubleCommitted_ = false, doubleShown_ = false;
  bool rewardBoxShown_ = false;
  // The run's statistics as paid, and the coins each earned.
  float score_ = 0.0f;
  int distanceCoins_ = 0, nearMissCoins_ = 0, highSpeedCoins_ = 0, wrongWayCoins_ = 0;
  // What the level read-outs show while the steps catch up with the profile.
  int shownXp_ = 0, shownLevel_ = 0;
  int levelStepsOwed_ = 0;
  bool levelStepsRunning_ = false;
};

}  // namespace game
