/*
 * Checks the in-run dashboard on a small hand-built scene: a tagged car with a body, a vehicle and
 * a run tracker, plus the dashboard on a canvas. The tests write numbers into the run tracker or
 * set the body's velocity, step the engine, and read the label texts, alphas and fill amounts that
 * result. Data also flows through callbacks that the dashboard places on the run tracker, for near
 * misses and for the police meter. The run state, the profile and the culture are global, so they
 * are set before the scene is built.
 */
#include "game/hud/gui_dashboard_display.h"

#include <gtest/gtest.h>

#include "content/hud/dashboard_builder.h"
#include "content/widgets/ui_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/chase_camera.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::GameplayHandler;
using game::GUI_DashboardDisplay;
using game::PlayerHandler;
using game::TheRun;

namespace {

class DashboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    Culture::SetCurrent("en-US");
    game::ProfileStore::OpenInMemory();
    h.engine().AddSystem(&physics);
    // The scene owns everything created here. The fixture only keeps plain pointers to the body,
    // the run tracker and the dashboard, valid while this scene is loaded.
    h.Load([&](Scene& s) {
      GameObject& car = s.CreateObject("Car");
      car.SetTag("Player");
      body = &car.AddComponent<Rigidbody>();
      // There is no road under the car, so with gravity on it would fall and gain a speed the test
      // did not ask for.
      body->SetUseGravity(false);
      car.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.2f));
      auto& vc = car.AddComponent<VehicleController>();
      vc.controllable = false;
      vc.engineRunning = false;
      player = &car.AddComponent<PlayerHandler>();
      content::ui::UiBuilder ui(s);
      dash = &content::BuildDashboard(s, ui.Canvas("Canvas"));
    });
    // The first step lets the new components start, so the dashboard has its callbacks in place
    // before a test uses them.
    h.Step();
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::ResetRun();
  }
  // The run tracker reads the car's speed from its vehicle: drive the body at that speed.
  void Drive(float kmh) { body->SetVelocity({0.0f, 0.0f, kmh / 3.6f}); }
  testing_support::SceneHarness h{0.02f};
  PhysicsWorld physics;
  Rigidbody* body = nullptr;
  PlayerHandler* player = nullptr;
  GUI_DashboardDisplay* dash = nullptr;
};

TEST_F(DashboardTest, TheDialShowsHalfTheSpeedUpTo200AndSpeedLess100Above) {
  // The two rules meet at 200, where 200 / 2 and 200 - 100 both give 100, so the dial does not
  // jump. Above that, 260 shows 160 and 330 shows 230.
  struct Case {
    float kmh, shown;
  } cases[] = {{160, 80}, {200, 100}, {260, 160}, {0, 0}, {330, 230}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(GUI_DashboardDisplay::DisplayedSpeed(c.kmh), c.shown) << c.kmh;
  player->speed = 260;
  player->score = 1234.6f;
  player->distance = 3.456f;
  h.Step();
  EXPECT_EQ(dash->speed->text, "160");
  EXPECT_EQ(dash->score->text, "1235");
  EXPECT_EQ(dash->distance->text, "3.46");
}

// The read-outs keep their text while the numbers stand still: a new culture must still show
// at once, and so must a number that changes and changes back.
TEST_F(DashboardTest, TheReadOutsFollowTheCultureAndEveryChangeOfTheirNumbers) {
  player->distance = 3.456f;
  h.Step();
  EXPECT_EQ(dash->distance->text, "3.46");
  Culture::SetCurrent("de-DE");
  h.Step();
  EXPECT_EQ(dash->distance->text, "3,46") << "same distance, the player's new culture";
  player->distance = 4.0f;
  // This step lets the dashboard draw 4.0. Without it the distance would be back at 3.456 before
  // the dashboard noticed, and the change back would go untested.
  h.Step();
  player->distance = 3.456f;
  h.Step();
  EXPECT_EQ(dash->distance->text, "3,46");
  Culture::SetCurrent("en-US");
  h.Step();
  EXPECT_EQ(dash->distance->text, "3.46");
}

TEST_F(DashboardTest, TheComboShowsFromTwoOn) {
  player->combo = 1;
  h.Step();
  EXPECT_EQ(dash->overtakeCombo->text, "");
  player->combo = 4;
  h.Step();
  EXPECT_EQ(dash->overtakeCombo->text, "x4");
}

TEST_F(DashboardTest, TheRunTrackerReachesTheNearMissPopUpWhichRestartsForTheNextOne) {
  ASSERT_TRUE(player->onNearMiss) << "the dashboard hooks itself to the car's run tracker";
  // The callback is called directly, and the text and alpha are checked with no step between, so
  // the pop-up must react inside the call.
  player->onNearMiss(1500);
  EXPECT_EQ(dash->overtakeScore->text, "+1,500");
  EXPECT_FLOAT_EQ(dash->overtake->alpha, 1.0f);
  h.StepSeconds(0.5);
  player->onNearMiss(150);
  EXPECT_EQ(dash->overtakeScore->text, "+150");
  // By now 1.4 s have passed since the first near miss but only 0.9 s since the second. Full alpha
  // therefore proves that the second one restarted the timer.
  h.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(dash->overtake->alpha, 1.0f) << "still showing 0.9 s after the second";
  h.StepSeconds(1.0);
  EXPECT_LT(dash->overtake->alpha, 0.05f) << "faded a second after the second near miss";
}

TEST_F(DashboardTest, ThePoliceMeterFillsInFiveSlowSecondsAndEmptiesAtOnce) {
  game::ProfileStore::WriteInt("GameMode", 3);
  TheRun().gameplay.gameStarted = true;
  TheRun().gameplay.policeChaseSpeed = 120.0f;
  Drive(119.99f);  // at the chase speed counts as slow
  h.StepSeconds(2.5);
  EXPECT_NEAR(TheRun().dashboard.fillAmount, 0.5f, 0.01f);
  EXPECT_NEAR(dash->redSide->fillAmount, 0.5f, 0.01f);
  // This brings the slow time to 4.9 s, just short of full, so the fast frame below empties a
  // meter that was nearly complete.
  h.StepSeconds(2.4);
  Drive(125.0f);
  h.Step();
  EXPECT_FLOAT_EQ(TheRun().dashboard.fillAmount, 0.0f) << "one fast frame empties it";
  Drive(100.0f);
  // Counted from empty, 4.9 s is not enough and 5.1 s is. Had any of the earlier filling been
  // kept, the meter would be full too soon.
  h.StepSeconds(4.9);
  EXPECT_LT(TheRun().dashboard.fillAmount, 1.0f);
  h.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(TheRun().dashboard.fillAmount, 1.0f);
  ASSERT_TRUE(player->policeMeterFill);
  EXPECT_FLOAT_EQ(player->policeMeterFill(), 1.0f) << "the run tracker reads the same meter";
}

TEST_F(DashboardTest, TheCameraButtonCyclesTheViews) {
  game::TheRun().camera.cameraCounter = 0;
  // Starting at 0, three presses give 1, 2 and then 0 again, so there are three views and the
  // counter wraps.
  for (int expected : {1, 2, 0}) {
    dash->CameraButton();
    EXPECT_EQ(game::TheRun().camera.cameraCounter, expected);
  }
}

}  // namespace
