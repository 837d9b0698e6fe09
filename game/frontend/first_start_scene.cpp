/*
 * Runs two things side by side: a panel showing either the gift or the statistics, and a coroutine
 * that begins a held background load. The FirstTime key picks the panel, and with firstLaunchScene
 * it also picks what is loaded. The continue control appears once sceneLoad is assigned; its
 * handlers do nothing before that. ContinueButtonDetails writes the first profile and then calls
 * StartGame, which releases the held scene.
 */
#include "game/frontend/first_start_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"
#include "game/frontend/menu_state.h"
#include "game/frontend/start_up_ads.h"

namespace game {
namespace {

void SetText(engine::ui::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

// The highest rim style the garage had before the current one; larger values come from an
// older version and go back to the car's stock rims.
constexpr int kHighestKeptRim = 9;

}  // namespace

void FirstStartScene::Start() {
  Invoke(
      "IniAds", [this] { IniAds(); }, 1.0f);
  TheMenu().firstStart.showTutorial = false;
  // FirstTime is written only when the player continues, so quitting on the gift panel leaves the
  // next start a first launch too. The answer is kept in a field because that key changes while
  // this screen is still up.
  firstLaunch_ = ProfileStore::ReadInt("FirstTime") != 1;
  if (firstLaunch_) {
    ShowGift();
  } else {
    ShowStatistics();
  }
  if (continueButtonStart) continueButtonStart->SetActive(false);
  if (loadingText) loadingText->SetActive(false);
  StartCoroutine(LoadMainMenu());
}

void FirstStartScene::ShowStatistics() {
  if (startPanel) startPanel->PlayForward();
  const engine::Culture& c = engine::Culture::Current();
  SetText(stats_totalDistance,
          c.Format(ProfileStore::ReadFloat("Stats_Tdistance"), "F2") + " Kms.");
  SetText(stats_totalOvertakes,
          std::to_string(ProfileStore::ReadInt("Stats_Tovertakes")) + " overtakes.");
  SetText(stats_totalScore, c.Format(ProfileStore::ReadFloat("Stats_Tscore"), "F0") + " score.");
  SetText(stats_totalHighspeedTime,
          c.Format(ProfileStore::ReadFloat("Stats_Thighspeed"), "F2") + " sec.");
  SetText(stats_totalWrongDirection,
          c.Format(ProfileStore::ReadFloat("Stats_Twrongdirection"), "F2") + " sec.");
  SetText(stats_totalGoldGained,
          std::to_string(ProfileStore::ReadInt("Stats_Tgold")) + " gold coins.");
}

// Only displays the amounts; WriteFirstProfile pays them. Both clocks start from one reading of
// the time, so they hold the same moment.
void FirstStartScene::ShowGift() {
  const engine::Culture& c = engine::Culture::Current();
  SetText(freeGoldLabel, c.Format(freeGoldAmount, "F0"));
  SetText(freeSilverLabel, c.Format(freeSilverAmount, "F0"));
  std::string now = c.FormatDateTime(engine::SystemClock::Now());
  ProfileStore::WriteString("FuelTime", now);
  ProfileStore::WriteString("DailyBonus", now);
  if (firstTimePanel) firstTimePanel->PlayForward();
}

// Timed from Start, the ads are initialised at about 1 s, LoadMenuScene runs at about 1.5 s and
// the background load begins at about 2 s. CheckUpdate comes before the first wait, so the profile
// is adjusted before any scene is loaded.
engine::Routine FirstStartScene::LoadMainMenu() {
  if (ProfileStore::ReadInt("NewUpdate") != 1) CheckUpdate();
  co_await engine::Wait(1.0f);
  Invoke(
      "LoadMenuScene", [this] { LoadMenuScene(); }, 0.5f);
  co_await engine::Wait(1.0f);
  if (firstLaunch_ && !firstLaunchScene.empty()) {
    sceneLoad = engine::SceneManager::LoadSceneAsync(firstLaunchScene);
  } else {
    sceneLoad = engine::SceneManager::LoadSceneAsync(menuBuildIndex);
  }
  // Holds the loaded scene back until StartGame allows it; otherwise it could replace this screen
  // before the player has continued.
  if (sceneLoad) sceneLoad->allowSceneActivation = false;
  if (continueButtonStart) continueButtonStart->SetActive(true);
  co_await engine::NextFrame();
}

void FirstStartScene::IniAds() { start_up_ads::Initialise(BannerPosition::ATAS_TENGAH); }

// Loads no scene, despite its name: LoadMainMenu starts the load itself, about half a second
// later.
void FirstStartScene::LoadMenuScene() {
  start_up_ads::AfterLoading();
  ProfileStore::Flush();
}

// Runs once per profile, because NewUpdate is set at the end. A stored rim of 12 goes back to the
// car's stock style, 9 is kept, and a missing key is left for SetRims.
void FirstStartScene::CheckUpdate() {
  ProfileStore::WriteInt("SELECTEDCAR", 0);
  for (const auto& [key, stock] : rimDefaults) {
    if (ProfileStore::Contains(key) && ProfileStore::ReadInt(key) > kHighestKeptRim)
      ProfileStore::WriteInt(key, stock);
  }
  ProfileStore::WriteInt("NewUpdate", 1);
}

// Fills in missing keys only, so a rim style already stored is kept.
void FirstStartScene::SetRims() {
  for (const auto& [key, stock] : rimDefaults) {
    if (!ProfileStore::Contains(key)) ProfileStore::WriteInt(key, stock);
  }
}

void FirstStartScene::GiveFirstLaunchFuel() { ProfileStore::WriteInt("FUEL", kFirstLaunchFuel); }

// Overwrites balances, fuel and settings rather than merging them, so running it on a profile in
// use would discard the player's coins. Setting FirstTime here is what makes later launches show
// the statistics.
void FirstStartScene::WriteFirstProfile() {
  ProfileStore::WriteInt("Controls", 2);    // tilt
  ProfileStore::WriteInt("Difficulty", 0);  // low
  ProfileStore::WriteInt("AccType", 0);     // automatic acceleration
  engine::QualitySettings::SetQualityLevel(0);
  ProfileStore::WriteInt("QUALITY", 0);
  ProfileStore::WriteFloat("VOLUME", 1.0f);
  ProfileStore::WriteInt("FirstTime", 1);
  // The gift is the balance, not an addition to it.
  ProfileStore::WriteInt("Currency", freeGoldAmount);
  ProfileStore::WriteInt("AWARDPOINTS", freeSilverAmount);
  ProfileStore::WriteInt("FUEL", kFirstLaunchFuel);
  ProfileStore::WriteInt("FreeModeUnlock", 1);
  ProfileStore::WriteInt("AWARDSCOMPLETED", 0);
  ProfileStore::WriteInt("ChallengeModeUnlock", 1);
}

void FirstStartScene::ContinueButtonDetails() {
  // Returning here leaves the profile untouched, so an early press does not use up the first
  // launch.
  if (!sceneLoad) return;  // offered only once the load has begun
  TheMenu().firstTimePanel.firstTimeCheck = true;
  WriteFirstProfile();
  // Start cleared this flag, so it is true in the next scene only when the player came through
  // this handler.
  TheMenu().firstStart.showTutorial = true;
  SetRims();
  // Comes last because it lets the next scene take over, and that scene should find the profile
  // and menu flags already written.
  StartGame();
}

// Continues without writing to the profile, unlike ContinueButtonDetails. The switch happens once
// the background load is ready, and loadingText covers any wait.
void FirstStartScene::StartGame() {
  if (!sceneLoad) return;
  if (loadingText) loadingText->SetActive(true);
  sceneLoad->allowSceneActivation = true;
}

void FirstStartScene::PrivacyPolicyLink() { ApiAds::OpenPrivacyURL(); }

}  // namespace game
