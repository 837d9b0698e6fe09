// The intro drive, headless: the clip, the lesson's steps and the way on to the hub.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"
#include "game/core/game_tuning.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_start_scene.h"
#include "tests/support/game_scene_test.h"

namespace {

using engine::ui::EventSystem;

class IntroDriveTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    h.engine().LoadSceneNow("IntroDrive");
    h.Step();
    intro = h.FindComponent<game::GUI_StartScene>("StartScene");
  }
  // A failed ASSERT inside this helper only leaves the helper; the test that called it runs on
  // with the failure recorded.
  void Tap(const char* name) { ASSERT_TRUE(EventSystem::Tap(name)) << name; }
  game::GUI_StartScene* intro = nullptr;
};

// currentStep() is -1 whenever no lesson step is active, both before the lesson and after it.
// Steps 0 and 1 go by their continue buttons, and 2 to 5 by the gas, brake, nitro and horn presses
// in that order.
TEST_F(IntroDriveTest, TheLessonBringsTheButtonsInOneAtATime) {
  EXPECT_EQ(game::ProfileStore::ReadInt("AccType"), 1);
  EXPECT_EQ(h.FindComponent<engine::ui::Widget>("gasButton")->alpha, 0.0f);
  EXPECT_EQ(intro->currentStep(), -1) << "the clip plays first";
  h.StepSeconds(13.5);  // the run's start, the clip and the way out through black
  EXPECT_EQ(intro->currentStep(), -1);
  // Brackets the lesson's start: still none after 13.5 s, the first step by 14 s.
  h.StepSeconds(0.5);
  ASSERT_EQ(intro->currentStep(), 0);
  Tap("MovementContinueButton");
  Tap("CameraContinueButton");
  EXPECT_EQ(intro->currentStep(), 2);
  EXPECT_EQ(h.FindComponent<engine::ui::Widget>("gasButton")->alpha, 1.0f);
  intro->BrakeButtonPress();  // a driving key before its button is shown teaches nothing
  EXPECT_EQ(intro->currentStep(), 2);
  // The first press moves step 2 to 3; the second finds step 3, which waits for the brake, and is
  // ignored.
  intro->RaceButtonPress();
  intro->RaceButtonPress();
  EXPECT_EQ(intro->currentStep(), 3) << "the second press advances nothing";
  intro->BrakeButtonPress();
  intro->NosButtonPress();
  intro->HornButtonPress();
  EXPECT_EQ(intro->currentStep(), -1);
  h.StepSeconds(2.5);
  Tap("IntroTrafficButton");
  // The collision limit is lifted out of reach for the traffic part, and is back at 10 once the
  // slow motion has ended.
  EXPECT_EQ(game::GameTuning::Instance().minimumCollisionForGameOver, 999999);
  h.StepSeconds(12.5);
  EXPECT_EQ(engine::Time::timeScale, 0.0f) << "stopped for the slow-motion question";
  // Game time stands still here, yet the question's button has to become pressable.
  h.StepSeconds(0.5);
  Tap("IntroSlowMotionButton");
  EXPECT_EQ(engine::Time::timeScale, 0.25f);
  h.StepSeconds(3.3);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(game::GameTuning::Instance().minimumCollisionForGameOver, 10);
}

TEST_F(IntroDriveTest, SkipLetsTheHubIn) {
  // Half a second in, the clip is still playing, so the skip has to work before any lesson step.
  h.StepSeconds(0.5);
  Tap("IntroSkipButton");
  h.Step(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

}  // namespace
