/*
 * Moves the player between the menu's panels: playing a panel's tween forward opens it, playing it
 * in reverse closes it. On start a coroutine reads one-shot profile flags and calls the same
 * button handlers the player would press, so a reopened screen takes the usual path. Sub-screens
 * open through OpenSubScreen, which also sets the top bar's purchaseButtons. Scene references are
 * null-checked, so an unset one skips just its own step.
 */
#include "game/frontend/gui_main_menu.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/platform_services.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/menu_state.h"
#include "game/frontend/share_network.h"
#include "game/meta/display_options.h"
#include "game/meta/gui_leaderboard.h"

namespace game {
namespace {

void Forward(engine::ui::TweenAlpha* t) {
  if (t) t->PlayForward();
}
void Reverse(engine::ui::TweenAlpha* t) {
  if (t) t->PlayReverse();
}

}  // namespace

void GUI_MainMenu::Start() { StartCoroutine(StartUp()); }

engine::Routine GUI_MainMenu::StartUp() {
  if (fullScreenAtStart && !DisplayOptions::HasFullScreenChoice())
    engine::Screen::SetFullScreen(true);
  // Must stay ahead of the wait: mode selection clears both run flags in its Start, so half a
  // second later they would read 0.
  ReopenAfterRun();
  engine::Time::timeScale = 1.0f;
  co_await engine::Wait(0.5f);
  ReopenForNotice();
}

// A completed challenge or a won race comes back to mode selection, which goes on to the
// challenge board or race selection with the next one.
void GUI_MainMenu::ReopenAfterRun() {
  // These flags are read but not cleared, because mode selection still needs them to pick the
  // board.
  if (ProfileStore::ReadInt("ChallengesNext") == 1) FreeModeButton();
  if (ProfileStore::ReadInt("RacingNext") == 1) FreeModeButton();
}

void GUI_MainMenu::ReopenForNotice() {
  if (ProfileStore::ReadInt("MainMenuGarage") == 1) {
    // Cleared before the screen opens, so the next visit to the menu does not reopen it.
    ProfileStore::WriteInt("MainMenuGarage", 0);
    GarageButton();
  }
  if (ProfileStore::ReadInt("MainMenuModeSelection") == 1) {
    ProfileStore::WriteInt("MainMenuModeSelection", 0);
    FreeModeButton();
  }
}

void GUI_MainMenu::OnApplicationFocus(bool hasFocus) {
  engine::Time::timeScale = hasFocus ? 1.0f : 0.0f;
}

// Does not close the hub: handlers that replace it reverse thisPanel first, while awards, the
// daily bonus and the leaderboard choice leave it as it is.
void GUI_MainMenu::OpenSubScreen(engine::ui::TweenAlpha* panel) {
  Forward(panel);
  if (topBarScript) topBarScript->purchaseButtons = true;
}

void GUI_MainMenu::GarageButton() {
  if (mainMenuMusic) mainMenuMusic->Stop();
  if (garageMusic) garageMusic->Play();
  if (mainCamera) mainCamera->SetActive(true);
  if (blackCamera) blackCamera->SetActive(false);
  Reverse(thisPanel);
  OpenSubScreen(selectionPanel);
}

void GUI_MainMenu::FreeModeButton() {
  Reverse(thisPanel);
  OpenSubScreen(modeSelectionPanel);
}

void GUI_MainMenu::ShowAchievements() { OpenSubScreen(awardsPanel); }
void GUI_MainMenu::ShowDailyBonus() { OpenSubScreen(dailyBonusPanel); }
void GUI_MainMenu::ShowLearboard() { OpenSubScreen(selectLeaderboardPanel); }

void GUI_MainMenu::ShowLeaderBoardExperiencePoints() {
  Reverse(selectLeaderboardPanel);
  if (leaderboardScript) leaderboardScript->Open(ProfileStore::ReadInt("GameMode"));
}

void GUI_MainMenu::ShowLeaderboardLevel() {
  Reverse(selectLeaderboardPanel);
  // 1 is the number SelectEndless stores as "GameMode". purchaseButtons stays set here; the cancel
  // button is what clears it.
  if (leaderboardScript) leaderboardScript->Open(1);
}

void GUI_MainMenu::LeaderboardCancelButton() {
  Reverse(selectLeaderboardPanel);
  if (topBarScript) topBarScript->purchaseButtons = false;
}

void GUI_MainMenu::ShareGameButton() {
  if (shareScript) shareScript->shareText();
}

void GUI_MainMenu::RateUsButton() {
  engine::PlatformServices::OpenUrl(engine::PlatformServices::StoreDetailsAddress() +
                                    engine::PlatformServices::PackageIdentifier());
}

void GUI_MainMenu::AdClick() {
  // GUI_Notify sets this flag after a failed connection test, so until then, or when online, the
  // click does nothing here.
  if (!TheMenu().notify.noInternet) return;
  Forward(notificationPanelTween);
  if (notificationNoInternet) notificationNoInternet->alpha = 1.0f;
}

void GUI_MainMenu::ExitGameButton() { Forward(quitGamePanel); }
void GUI_MainMenu::ExitGameNoButton() { Reverse(quitGamePanel); }

void GUI_MainMenu::ExitGameYesButton() {
  if (engine::Engine* e = engine::Engine::TryGet()) e->Quit();
}

}  // namespace game
