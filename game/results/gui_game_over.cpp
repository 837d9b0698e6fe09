#include "game/results/gui_game_over.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/platform/culture.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_scale.h"
#include "engine/ui/widget.h"
#include "game/ads/api_ads.h"
#include "game/core/analytics.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/core/saturating_count.h"
#include "game/modes/mode_challenges.h"
#include "game/modes/mode_racing.h"
#include "game/results/double_money.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"

namespace game {

using engine::NextFrame;
using engine::Wait;
using engine::ui::Label;

namespace {

constexpr float kCoinFlightPerFrame = 20.0f;  // canvas units

std::string Format(float value, const char* format) {
  return engine::Culture::Current().Format(value, format);
}
std::string Format(int value, const char* format) {
  return engine::Culture::Current().Format(value, format);
}
void Set(Label* label, std::string text) {
  if (label) label->text = std::move(text);
}
void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// A copy of a label's object under that label, at its centre: the coins about to fly.
engine::GameObject* CopyUnder(Label* label) {
  if (!label) return nullptr;
  engine::GameObject& source = label->gameObject();
  engine::GameObject& copy =
      engine::GameObject::Create(source.name() + "Copy", &source.transform());
  auto& widget = copy.AddComponent<engine::ui::Widget>();
  if (auto* own = source.GetComponent<engine::ui::Widget>())
    widget.SetPointAnchor({0.5f, 0.5f}, own->sizeDelta);
  copy.transform().SetLocalPosition(engine::Vector3::zero);
  auto& text = copy.AddComponent<Label>();
  text.text = label->text;
  text.font = label->font;
  text.fontSize = label->fontSize;
  text.color = label->color;
  text.horizontalAlign = label->horizontalAlign;
  text.verticalAlign = label->verticalAlign;
  text.effect = label->effect;
  text.effectColor = label->effectColor;
  text.effectDistance = label->effectDistance;
  return &copy;
}

// One frame of a copy's flight toward a wallet's label, in the copy's own parent's units.
void FlyToward(engine::GameObject* copy, Label* target) {
  if (!copy || !target || !copy->transform().parent()) return;
  auto* parent = copy->transform().parent()->gameObject().GetComponent<engine::ui::Widget>();
  auto* goal = target->GetComponent<engine::ui::Widget>();
  if (!parent || !goal) return;
  engine::Vec2 local = parent->frame().ToLocal(goal->screenCenter());
  engine::Vec3 at = copy->transform().localPosition();
  copy->transform().SetLocalPosition(
      engine::Vector3::MoveTowards(at, engine::Vec3(local, at.z), kCoinFlightPerFrame));
}

void DestroyCopy(engine::GameObject*& copy) {
  if (copy) engine::GameObject::Destroy(copy);
  copy = nullptr;
}

}  // namespace

int GUI_GameOver::totalDistanceMoneyMP() const {
  return GameTuning::Instance().totalDistanceMoneyMP;
}
int GUI_GameOver::totalNearMissMoneyMP() const {
  return GameTuning::Instance().totalNearMissMoneyMP;
}
int GUI_GameOver::totalOverspeedMoneyMP() const {
  return GameTuning::Instance().totalOverspeedMoneyMP;
}
int GUI_GameOver::totalOppositeDirectionMP() const {
  return GameTuning::Instance().totalOppositeDirectionMP;
}

void GUI_GameOver::Awake() {
  if (levelUpSound) levelUpSound->ignoreListenerPause = true;
}

void GUI_GameOver::Update() {
  // The run has just ended: the results take over, once.
  if (TheRun().gameplay.gameOver && !onceCheck) GameOverReaction();
  // The fuel read-out.
  int fuel = ProfileStore::ReadInt("FUEL");
  Set(fuelText, std::to_string(fuel) + "/10");
  if (fuelFillBar) fuelFillBar->SetFillAmount(static_cast<float>(fuel) / 10.0f);
  // Once the run is paid the level read-out follows the steps, not the profile.
  Set(playerLevel, Format(payCommitted ? shownLevel_ : ProfileStore::ReadInt("PLAYERLEVEL"), "F0"));
  // Time played, for the analytics of the run.
  playTimer += engine::Time::deltaTime;
  // The player car is spawned after the scene is built; find it.
  if (!thisPlayer) {
    if (engine::GameObject* car = engine::GameObject::FindWithTag("Player"))
      thisPlayer = car->GetComponentInChildren<PlayerHandler>(true);
  }
  // A double granted without the offer calling CommitDouble is paid here.
  if (TheRun().doubleMoney.check) {
    TheRun().doubleMoney.check = false;
    if (ProfileStore::ReadInt("DoubleCheck") == 1) CommitDouble();
    if (doubleCommitted_ && !doubleShown_) {
      doubleShown_ = true;
      Show(doubleScoreButton, false);
      StartCoroutine(DoubleScore());
    }
  }
  // The coins of the pay fly to the wallet.
  if (moveCoins) MoveCoinCopies();
}

void GUI_GameOver::GameOverReaction() {
  // The driving controls fade out.
  ApiAds::HideBanner();
  if (mainControlsPanel) {
    // The start sequence shows the controls by setting their alpha, not through this tween;
    // pick the tween up where the controls stand so that the reverse play fades them out.
    auto* controls = mainControlsPanel->GetComponent<engine::ui::Widget>();
    if (mainControlsPanel->factor() == 0.0f && controls && controls->alpha > 0.0f)
      mainControlsPanel->Sample(controls->alpha);
    mainControlsPanel->PlayReverse();
  }
  // A crash shows its image.
  if (TheRun().player.collisionOccured) Show(collisionImage, true);
  // The police chase ends at its own scenery.
  if (ProfileStore::ReadInt("GameMode") == 3) {
    Show(endScene, true);
    if (carCamera) carCamera->farClipPlane = 5.0f;
    engine::GameObject* car = gamePlayHandler && gamePlayHandler->player
                                  ? gamePlayHandler->player
                                  : (thisPlayer ? &thisPlayer->gameObject() : nullptr);
    if (car && playerPosition) car->transform().SetPosition(playerPosition->position());
  }
  // 2.5 s later the game pauses under the results panel.
  StartCoroutine(Delay(2.5f));
  // Some game overs bring the native rating dialog.
  de += 1;
  rate();
  // The interstitial waits for the results (Delay): shown at the impact it would hide the
  // crash itself.
  onceCheck = true;
}

void GUI_GameOver::rate() {
  switch (de) {
    case 2:
    case 5:
    case 8:
    case 11:
    case 15:
    case 20:
      ApiAds::ShowRateUsDialogGame();
      break;
    default:
      break;
  }
}

void GUI_GameOver::MoveCoinCopies() {
  FlyToward(coinsClone, goldCoinsPosition);
  FlyToward(rewardCoinsGoldClone, goldCoinsPosition);
  FlyToward(silverCoinsClone, silverCoinsPosition);
  FlyToward(rewardCoinsSilverClone, silverCoinsPosition);
}

engine::Routine GUI_GameOver::Delay(float time) {
  co_await Wait(time);
  engine::AudioListener::SetPause(true);
  ApiAds::ShowInterstitialAds();
  ShowPanel();
}

void GUI_GameOver::ShowPanel() {
  // The game-over reaction and the player-died notification may both ask; paying a run twice
  // would be wrong, so the results open once.
  if (panelShown_) return;
  panelShown_ = true;
  // Heading and play-again caption by mode.
  switch (ProfileStore::ReadInt("GameMode")) {
    case 1:
      Set(headingText, "Crashed");
      break;
    case 2:
      Set(headingText, TheRun().challenges.complete ? "Completed" : "Failed");
      Set(playAgain, TheRun().challenges.complete ? "Next Challenge" : "Play Again");
      break;
    case 3:
      Set(headingText, "Busted");
      break;
    case 4:
      Set(headingText, TheRun().racing.raceWon ? "Race Won" : "Race Lost");
      Set(playAgain, TheRun().racing.raceWon ? "Next Race" : "Play Again");
      break;
    case 5:
      Set(headingText, TheRun().player.collisionOccured ? "Crashed" : "Time Over");
      break;
    default:
      break;  // free mode keeps the heading the screen was built with
  }
  // Everything the run earned is owed from here, whatever the player presses next.
  CommitPay();
  // The driving values stop, so no pedal is held into the next run.
  MyInputManager::ResetInputs();
  // Analytics: the distance and time of an endless, police or time-trial run.
  int mode = ProfileStore::ReadInt("GameMode");
  if (mode == 1 || mode == 3 || mode == 5) {
    float distance = thisPlayer ? thisPlayer->distance : 0.0f;
    Analytics::CustomEvent("Gameover_Stats",
                           {{"DistanceCovered", distance}, {"GameplayTime", playTimer}});
  }
  // The heading page first.
  if (thisPanelTween) thisPanelTween->PlayForward();
  Show(finishedScreen, true);
  if (headingScale) headingScale->PlayForward();
  StartCoroutine(ShowResults());
  // The music goes on quietly under the paused game.
  if (gameplayMusic) {
    gameplayMusic->volume = 0.1f;
    gameplayMusic->ignoreListenerPause = true;
  }
}

engine::Routine GUI_GameOver::ShowResults() {
  // The heading page stays 1.5 s.
  co_await Wait(1.5f);
  // The statistics page, and the level steps of the experience already granted.
  Show(finishedScreen, false);
  Show(statsScreen, true);
  if (thisPanelAnimation) thisPanelAnimation->Play("GameoverPanelAnimation");
  if (rewardBoxShown_) Show(rewards, true);
  if (leaderboardPlace > 0) {
    Set(leaderboardBadgeText, "NEW BEST RUN #" + std::to_string(leaderboardPlace));
    Show(leaderboardBadge, true);
  }
  StartCoroutine(SetPlayerLevel());
  const float score = score_;
  const float distance = thisPlayer ? thisPlayer->distance : 0.0f;
  const int misses = thisPlayer ? thisPlayer->nearMisses : 0;
  const float highSpeed = thisPlayer ? thisPlayer->highSpeedTotal : 0.0f;
  const float wrongWay = thisPlayer ? thisPlayer->oppositeDirectionTotal : 0.0f;
  const int d = distanceCoins_, n = nearMissCoins_, h = highSpeedCoins_, w = wrongWayCoins_;
  Set(totalScore, Format(score, "F0"));
  Set(doubledScore, Format(score * 2.0f, "F0"));
  Set(doubledScore02, Format(score * 2.0f, "F0"));
  Set(distanceCovered, Format(distance, "F2") + " Kms");
  Set(nearMisses, Format(misses, "F0"));
  Set(overspeedTime, Format(highSpeed, "F1") + " Sec");
  Set(wrongwayTime, Format(wrongWay, "F1") + " Sec");
  Set(distanceCoveredBonus, Format(d, "F0"));
  Set(nearMissesBonus, Format(n, "F0"));
  Set(overspeedTimeBonus, Format(h, "F0"));
  Set(wrongwayTimeBonus, Format(w, "F0"));
  Set(magicCardBonus, Format(TheRun().player.bonusCoinsCounter, "F0"));
  Set(totalMoneyBonus, Format(SaturatingAdd(SaturatingAdd(SaturatingAdd(d, n), h), w), "F0"));
  Set(rewards_gold, Format(rewardsGold, "N0"));
  Set(rewards_silver, Format(rewardsSilver, "N0"));
  co_await Wait(2.0f);
  // The coins fly to the wallets.
  coinsClone = CopyUnder(totalMoneyBonus);
  silverCoinsClone = CopyUnder(magicCardBonus);
  rewardCoinsGoldClone = CopyUnder(rewards_gold);
  rewardCoinsSilverClone = CopyUnder(rewards_silver);
  moveCoins = true;
  co_await Wait(0.5f);
  // The coins land: the wallets count up to the balances paid when the results opened.
  if (coinsManager) coinsManager->CountUp(SaturatingAdd(rewardsGold, tempCurr));
  if (coinsManagerSilver)
    coinsManagerSilver->CountUp(SaturatingAdd(rewardsSilver, TheRun().player.bonusCoinsCounter));
  moveCoins = false;
  coinsPaid = true;
  DestroyCopy(coinsClone);
  DestroyCopy(silverCoinsClone);
  DestroyCopy(rewardCoinsGoldClone);
  DestroyCopy(rewardCoinsSilverClone);
  co_await Wait(0.1f);
  // The offer, then the purchase hints one after another.
  if (ProfileStore::ReadInt("DoubleCheck02") != 1) Show(doubleScoreButton, true);
  int mode = ProfileStore::ReadInt("GameMode");
  if ((mode == 2 || mode == 4) && checkForCars && checkForCars()) {
    co_await Wait(0.5f);
    ShowNotice(2);
  }
  if (mode == 4 && !TheRun().racing.raceWon && !notificationChildrens.empty()) {
    co_await Wait(0.5f);
    ShowNotice(4);
  }
  if (mode == 1 && checkForLocations && checkForLocations()) {
    co_await Wait(0.5f);
    ShowNotice(3);
  }
  // Good runs ask for a rating; a player who chose "later" needs a better one.
  float threshold = ProfileStore::Contains("RateUsLater") ? 3000.0f : 2000.0f;
  if (score >= threshold) StartCoroutine(ShowRateUS());
}

void GUI_GameOver::ShowNotice(std::size_t index) {
  if (notificationPanelTween) notificationPanelTween->PlayForward();
  if (index < notificationChildrens.size() && notificationChildrens[index])
    notificationChildrens[index]->alpha = 1.0f;
}

void GUI_GameOver::CheckRewards() {
  int mode = ProfileStore::ReadInt("GameMode");
  // A number outside the reward list pays nothing rather than reading past it.
  auto pay = [this](const char* prefix, int n, const std::vector<int>& gold,
                    const std::vector<int>& silver) {
    // The box shows with the statistics, with 0 and 0 for a reward paid before.
    rewardBoxShown_ = true;
    if (n < 1 || static_cast<std::size_t>(n) > gold.size() ||
        static_cast<std::size_t>(n) > silver.size()) {
      engine::Log::Warn(prefix, " reward ", n, " is not in the reward list; nothing is paid");
      return;
    }
    std::string key = prefix + std::to_string(n - 1);
    if (ProfileStore::ReadInt(key) == 1) return;
    ProfileStore::WriteInt(key, 1);
    rewardsGold = gold[static_cast<std::size_t>(n - 1)];
    rewardsSilver = silver[static_cast<std::size_t>(n - 1)];
  };
  // A completed challenge pays its reward, once ever.
  if (mode == 2 && TheRun().challenges.complete)
    pay("Awards", ProfileStore::ReadInt("ChallengeNumber"), challengeRewardsGold,
        challengeRewardsSilver);
  // A won race pays its reward, once ever.
  if (mode == 4 && TheRun().racing.raceWon)
    pay("RaceRewards", ProfileStore::ReadInt("RaceSelected"), racingRewardsGold,
        racingRewardsSilver);
}

int GUI_GameOver::CalculateExperiencePointsGained() {
  int gain = ProfileStore::ReadInt("TEMPSCORE");
  if (ProfileStore::ReadInt("DoubleCheck") == 1) ProfileStore::WriteInt("DoubleCheck", 0);
  return gain;
}

void GUI_GameOver::CommitPay() {
  if (payCommitted) return;
  payCommitted = true;
  if (!thisPlayer) {
    if (engine::GameObject* car = engine::GameObject::FindWithTag("Player"))
      thisPlayer = car->GetComponentInChildren<PlayerHandler>(true);
  }
  // The first-time reward of a completed challenge or a won race.
  CheckRewards();
  // The coins each statistic earned.
  score_ = thisPlayer ? thisPlayer->score : 0.0f;
  const float distance = thisPlayer ? thisPlayer->distance : 0.0f;
  const int misses = thisPlayer ? thisPlayer->nearMisses : 0;
  const float highSpeed = thisPlayer ? thisPlayer->highSpeedTotal : 0.0f;
  const float wrongWay = thisPlayer ? thisPlayer->oppositeDirectionTotal : 0.0f;
  distanceCoins_ = SaturatingWhole(distance * static_cast<float>(totalDistanceMoneyMP()));
  nearMissCoins_ = SaturatingWhole(static_cast<double>(misses) * totalNearMissMoneyMP());
  highSpeedCoins_ = SaturatingWhole(highSpeed * static_cast<float>(totalOverspeedMoneyMP()));
  wrongWayCoins_ = SaturatingWhole(wrongWay * static_cast<float>(totalOppositeDirectionMP()));
  tempCurr =
      SaturatingAdd(SaturatingAdd(SaturatingAdd(distanceCoins_, nearMissCoins_), highSpeedCoins_),
                    wrongWayCoins_);
  // The score and the experience it grants; halves go to the even neighbour.
  AddToProfileCount("TotalScore", SaturatingWhole(score_));
  ProfileStore::WriteInt("TEMPSCORE",
                         SaturatingWhole(std::nearbyint(static_cast<double>(score_) * 0.5)));
  // The wallets: the balances now, the read-outs when the coins land.
  if (coinsManager) coinsManager->Deposit(SaturatingAdd(rewardsGold, tempCurr));
  if (coinsManagerSilver)
    coinsManagerSilver->Deposit(SaturatingAdd(rewardsSilver, TheRun().player.bonusCoinsCounter));
  // The level read-outs start from where the player stood before this run.
  shownXp_ = ProfileStore::ReadInt("XP");
  shownLevel_ = ProfileStore::ReadInt("PLAYERLEVEL");
  GrantExperience();
  UpdateStats();
  if (enterLeaderboard) leaderboardPlace = enterLeaderboard(score_, distance, misses);
}

void GUI_GameOver::CommitDouble() {
  if (!payCommitted || doubleCommitted_) return;
  doubleCommitted_ = true;
  AddToProfileCount("TotalScore", SaturatingWhole(score_));
  GrantExperience();
  UpdateStats();
}

void GUI_GameOver::GrantExperience() {
  // One 50-point step per 50 points gained, or part of them: 50 × ⌈gain / 50⌉ in all.
  const int gain = CalculateExperiencePointsGained();
  int level = ProfileStore::ReadInt("PLAYERLEVEL");
  for (long long i = 0; i < gain; i += 50) {
    xp = SaturatingAdd(ProfileStore::ReadInt("XP"), 50);
    if (xp >= 1000) {
      xp = 0;
      level = SaturatingAdd(level, 1);
    }
    ProfileStore::WriteInt("XP", xp);
    ++levelStepsOwed_;
  }
  ProfileStore::WriteInt("PLAYERLEVEL", level);
}

engine::Routine GUI_GameOver::SetPlayerLevel() {
  // The steps already running take on any that a double adds.
  if (levelStepsRunning_) co_return;
  levelStepsRunning_ = true;
  // One 50-point step per frame, from where the player stood to where the profile is.
  while (levelStepsOwed_ > 0) {
    --levelStepsOwed_;
    shownXp_ += 50;
    if (shownXp_ >= 1000) {
      shownXp_ = 0;
      shownLevel_ = SaturatingAdd(shownLevel_, 1);
      if (levelUpSound) levelUpSound->Play();
    }
    ShowExperience();
    co_await NextFrame();
  }
  levelStepsRunning_ = false;
}

void GUI_GameOver::ShowExperience() {
  if (xpFillBar) xpFillBar->SetFillAmount(static_cast<float>(shownXp_) / 1000.0f);
  Set(experiencePoints, std::to_string(2 * shownXp_));
}

void GUI_GameOver::UpdateStats() {
  float distance = thisPlayer ? thisPlayer->distance : 0.0f;
  int misses = thisPlayer ? thisPlayer->nearMisses : 0;
  float highSpeed = thisPlayer ? thisPlayer->highSpeedTotal : 0.0f;
  float wrongWay = thisPlayer ? thisPlayer->oppositeDirectionTotal : 0.0f;
  auto addFloat = [](const char* key, float v) {
    ProfileStore::WriteFloat(key, ProfileStore::ReadFloat(key) + v);
  };
  addFloat("Stats_Tdistance", distance);
  AddToProfileCount("Stats_Tovertakes", misses);
  addFloat("Stats_Thighspeed", highSpeed);
  addFloat("Stats_Twrongdirection", wrongWay);
  AddToProfileCount("Stats_Tgold", static_cast<long long>(rewardsGold) + tempCurr);
  ProfileStore::WriteFloat("Stats_Tscore",
                           static_cast<float>(ProfileStore::ReadInt("XP") +
                                              ProfileStore::ReadInt("PLAYERLEVEL") * 1000.0));
}

engine::Routine GUI_GameOver::DoubleScore() {
  // The double was paid when it was granted; its level steps follow.
  co_await Wait(0.1f);
  StartCoroutine(SetPlayerLevel());
}

engine::Routine GUI_GameOver::ShowRateUS() {
  rateUsStarted = true;
  co_await Wait(0.5f);
  if (rateUsPanel) rateUsPanel();
}

void GUI_GameOver::PlayAgainButton() {
  if (gamePlayHandler) gamePlayHandler->RestartGame();
}

void GUI_GameOver::MainMenuButton() {
  if (gamePlayHandler) gamePlayHandler->MainMenu();
}

}  // namespace game
