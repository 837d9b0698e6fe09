// The main menu hub, headless: its start-up flags, the top bar, the back button, the video
// channel reward and the way from PLAY to a run.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/coins_manager.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_top_bar.h"
#include "tests/support/game_scene_test.h"

using engine::SceneManager;
using engine::input::InputEvent;
using engine::ui::EventSystem;
using engine::ui::Widget;
using game::ProfileStore;

namespace {

// Each test writes its start-up values to the profile first, opens the hub and then drives it
// through taps or queued keys while stepping the engine. The scene reads its flags as it starts,
// so a flag written after Open() would come too late for the tests of those flags.
class HubTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    h.engine().AddSystem(&input);
    // The records are reached through static calls and so outlive a single test. Cleared here, the
    // list of opened addresses holds this test's own entries when its size is checked.
    engine::PlatformServices::ClearRecords();
  }
  void Open() {
    // Build index 1 is the hub. The one step lets the scene run its first frame before a test
    // looks at it.
    h.engine().LoadSceneNow(1);
    h.Step();
  }
  float Alpha(const char* panel) { return h.FindComponent<Widget>(panel)->alpha; }
  // An exact match on purpose: a panel in the middle of a fade is neither Shown nor Hidden. Tests
  // therefore wait, often 0.3 s, before asking for either, and use a false Hidden where it is
  // enough that a panel has begun to appear.
  bool Shown(const char* panel) { return Alpha(panel) == 1.0f; }
  bool Hidden(const char* panel) { return Alpha(panel) == 0.0f; }
  // Press and release go into separate steps, so the next PressKey of the same key is a new press
  // and not a key still held down.
  void PressKey(const char* key) {
    input.Queue(InputEvent::Key(key, true));
    h.Step();
    input.Queue(InputEvent::Key(key, false));
    h.Step();
  }
  // A fatal assertion inside a void helper leaves only the helper. The failure is recorded under
  // the widget's name and the test itself goes on.
  void Tap(const char* name) { ASSERT_TRUE(EventSystem::Tap(name)) << name; }
  engine::input::InputSystem input;
};

TEST_F(HubTest, TheTopBarShowsLevelExperienceAndFuel) {
  ProfileStore::WriteInt("FUEL", 0);
  Open();
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("FuelText")->text, "0/10");
  EXPECT_EQ(h.FindComponent<engine::ui::Sprite>("FuelFillBar")->fillAmount, 0.0f);
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("PlayerLevel")->text, "01")
      << "without a stored level the badge keeps its text";
  // Written with the hub already open: a single step is enough for the bar to pick the new values
  // up, without loading the scene again.
  ProfileStore::WriteInt("PLAYERLEVEL", 7);
  ProfileStore::WriteInt("XP", 250);
  ProfileStore::WriteInt("FUEL", 6);
  h.Step();
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("PlayerLevel")->text, "07");
  // 250 points fill a quarter of the bar, so at level 7 a full bar stands for 1,000.
  EXPECT_FLOAT_EQ(h.FindComponent<engine::ui::Sprite>("XpFillBar")->fillAmount, 0.25f);
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("FuelText")->text, "6/10");
  EXPECT_FLOAT_EQ(h.FindComponent<engine::ui::Sprite>("FuelFillBar")->fillAmount, 0.6f);
}

TEST_F(HubTest, AWonChallengeOpensModeSelectionAndTheGarageHalfASecondLater) {
  ProfileStore::WriteInt("ChallengeModeUnlock", 1);  // open from the first launch
  ProfileStore::WriteInt("ChallengesNext", 1);
  ProfileStore::WriteInt("MainMenuGarage", 1);
  Open();
  // The two waits sit on either side of the half second: 0.4 s is too early for the garage, and
  // 0.6 s in total is past it.
  h.StepSeconds(0.4);
  EXPECT_FALSE(Hidden("Challenges")) << "through mode selection, on to the challenge board";
  EXPECT_TRUE(Hidden("CarSelectionPanel"));
  // Still set while the delay runs: the flag is spent when the garage opens, not when the scene
  // starts.
  EXPECT_EQ(ProfileStore::ReadInt("MainMenuGarage"), 1);
  h.StepSeconds(0.2);
  EXPECT_FALSE(Hidden("CarSelectionPanel"));
  EXPECT_EQ(ProfileStore::ReadInt("MainMenuGarage"), 0);
}

TEST_F(HubTest, GarageAndModeSelectionFlagsOpenBothInTheSameStep) {
  ProfileStore::WriteInt("MainMenuGarage", 1);
  ProfileStore::WriteInt("MainMenuModeSelection", 1);
  Open();
  // A tighter bracket than in the test above: at 0.48 s neither panel has begun to appear, and at
  // 0.52 s both have. Two separate delays of different length would fail one of the two checks.
  h.StepSeconds(0.48);
  EXPECT_TRUE(Hidden("CarSelectionPanel"));
  EXPECT_TRUE(Hidden("ModeSelection"));
  h.StepSeconds(0.04);
  EXPECT_FALSE(Hidden("CarSelectionPanel"));
  EXPECT_FALSE(Hidden("ModeSelection"));
  EXPECT_EQ(ProfileStore::ReadInt("MainMenuGarage"), 0);
  EXPECT_EQ(ProfileStore::ReadInt("MainMenuModeSelection"), 0);
}

TEST_F(HubTest, AWonRaceLandsOnRaceSelection) {
  // The unlock has to be in the profile along with RacingNext, because a locked racing card leads
  // to the purchase question and not to the races.
  ProfileStore::WriteInt("RacingModeUnlock", 1);  // a race was won: racing is bought
  ProfileStore::WriteInt("RacingNext", 1);
  Open();
  h.StepSeconds(0.5);
  EXPECT_TRUE(Shown("RacingMode"));
  EXPECT_TRUE(Hidden("ModeSelection"));
  EXPECT_TRUE(Hidden("MainMenu"));
  EXPECT_EQ(ProfileStore::ReadInt("RacingNext"), 0) << "spent once the board is open";
}

TEST_F(HubTest, SettingsGiveWayToBackWhileASubScreenIsOpen) {
  Open();
  EXPECT_TRUE(h.Find("SettingsButton")->activeSelf());
  EXPECT_FALSE(h.Find("TopBarBackButton")->activeSelf());
  Tap("AwardsButton");
  // Long enough for the panel's fade to end, as Shown() accepts full alpha only.
  h.StepSeconds(0.3);
  EXPECT_TRUE(Shown("AwardsPanel"));
  EXPECT_FALSE(h.Find("SettingsButton")->activeSelf());
  Tap("TopBarBackButton");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Hidden("AwardsPanel"));
  EXPECT_TRUE(h.Find("SettingsButton")->activeSelf());
}

TEST_F(HubTest, CreditsFromTheHubSwapTheGearForBackAndFromSettingsKeepBack) {
  Open();
  Tap("CreditsButton");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Shown("Credits"));
  EXPECT_FALSE(h.Find("SettingsButton")->activeSelf()) << "the gear would open settings under it";
  EXPECT_TRUE(h.Find("TopBarBackButton")->activeSelf());
  Tap("TopBarBackButton");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Hidden("Credits"));
  EXPECT_TRUE(h.Find("SettingsButton")->activeSelf());

  // The second way in: credits opened on top of settings. Closing them must uncover settings again
  // and not the hub, so the back button has to stay.
  Tap("SettingsButton");
  h.StepSeconds(0.3);
  Tap("SettingsCredits");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Shown("Credits"));
  // The credits panel's own button this time, where the first half of the test closed it from the
  // top bar.
  Tap("CreditsBack");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Hidden("Credits"));
  EXPECT_TRUE(Shown("SettingsPanel"));
  EXPECT_TRUE(h.Find("TopBarBackButton")->activeSelf()) << "back on settings still goes back";
}

TEST_F(HubTest, EscapeLeavesTheGarageForTheHubAndThenAsksToQuit) {
  Open();
  Tap("GarageButton");
  h.StepSeconds(0.3);
  // The garage swaps the cameras: MainCamera is on while it is open, and BlackCamera is on again
  // once the hub is back.
  EXPECT_TRUE(h.Find("MainCamera")->activeSelf());
  EXPECT_FALSE(h.Find("BlackCamera")->activeSelf());
  PressKey("escape");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Hidden("CarSelectionPanel"));
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_TRUE(h.Find("BlackCamera")->activeSelf());
  // The same key means something else now: with no sub-screen left to close, it brings up the quit
  // question, and a third press takes that away again.
  PressKey("escape");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Shown("QuitGamePanel"));
  PressKey("escape");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Hidden("QuitGamePanel"));
}

TEST_F(HubTest, TheVideoChannelOpensEveryTimeAndPaysOnce) {
  ProfileStore::WriteInt("Currency", 100);
  ProfileStore::WriteInt("AWARDPOINTS", 5);
  Open();
  Tap("VideoChannelButton");
  h.Step();
  // The second tap comes one step after the first, with the reward already claimed. The page opens
  // again, but the gold goes from 100 to 2,100 and the silver from 5 to 15 a single time.
  Tap("VideoChannelButton");
  // Time for the coin label to finish counting up; the stored balance alone would not need it.
  h.StepSeconds(2.5);
  EXPECT_EQ(engine::PlatformServices::openedUrls().size(), 2u);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 2100);
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), 15);
  EXPECT_EQ(ProfileStore::ReadInt("YoutubeLinkClick"), 1);
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("CoinsManagerLabel")->text, "2,100")
      << "paid through the counter, which counts up to the new balance";
}

TEST_F(HubTest, PlayReachesARunThroughTheLoadingScreenForOneFuelUnit) {
  ProfileStore::WriteInt("FUEL", 10);
  Open();
  Tap("PlayButton");
  h.StepSeconds(0.3);
  Tap("SelectEndless");
  h.StepSeconds(0.3);
  Tap("SelectEnv01");
  Tap("ContinueButtonEnv");
  // Far enough for the run to be paid for and the loading screen, build index 2, to be active, but
  // not so far that the run's own scene, index 3, has replaced it. The later wait covers that
  // change.
  h.StepSeconds(0.6);
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 9);
  EXPECT_EQ(ProfileStore::ReadInt("GameMode"), 1);
  EXPECT_TRUE(ProfileStore::Contains("FuelTime")) << "the refill clock starts below full";
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  h.StepSeconds(2.0);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 3);
}

// The same taps as the test above with nothing in the tank. The refusal comes only at the last
// button, so the mode and the environment can still be picked, and the hub stays the active scene.
TEST_F(HubTest, AnEmptyTankOpensTheFuelShopInstead) {
  ProfileStore::WriteInt("FUEL", 0);
  Open();
  Tap("PlayButton");
  h.StepSeconds(0.3);
  Tap("SelectEndless");
  h.StepSeconds(0.3);
  Tap("SelectEnv01");
  Tap("ContinueButtonEnv");
  h.StepSeconds(0.6);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_TRUE(Shown("PurchasePanel"));
}

TEST_F(HubTest, KeysMoveAVisibleFocusAndEnterPressesIt) {
  Open();
  PressKey("down");  // the first move lands on PLAY
  // The pointer is kept across the screen change, so the last check looks at the same control
  // after its panel has gone.
  auto* play = h.FindComponent<engine::ui::Selectable>("PlayButton");
  EXPECT_TRUE(play->highlighted);
  PressKey("return");
  h.StepSeconds(0.3);
  EXPECT_TRUE(Shown("ModeSelection"));
  EXPECT_FALSE(play->highlighted) << "a hidden control loses the focus";
}

}  // namespace
