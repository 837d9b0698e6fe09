/*
 * Drives GameplayHandler through whole runs in small scenes built here. A test writes its mode,
 * car or fuel to the profile, loads a scene and steps it; the handler then spawns the car, plays
 * the start sequence, hands over control and later decides what playing again does. The profile,
 * tuning, run and menu states are static, so results are read from there and the first three are
 * cleared between tests. Scene changes take effect in a later step, so pointers into a scene must
 * be fetched again after one.
 */
#include "game/core/gameplay_handler.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/game_tuning.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/frontend/loading_script.h"
#include "game/frontend/menu_state.h"
#include "game/modes/mode_challenges.h"
#include "game/modes/mode_racing.h"
#include "game/world/gui_fuel.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::GameplayHandler;
using game::ProfileStore;
using game::TheRun;

namespace {

// A car template: a body with a vehicle controller that starts without control, engine off.
Prefab CarTemplate(const std::string& name) {
  // The template is a recipe, not an object: each spawn runs it and gets a new car. The name is
  // captured by value because the recipe outlives this call.
  return [name](Scene& s) -> GameObject& {
    GameObject& car = s.CreateObject(name);
    car.SetTag("Player");
    car.transform().SetPosition({0, 0.6f, 0});
    auto& body = car.AddComponent<Rigidbody>();
    // The test scenes have no ground, so with gravity on the car would drop during the seconds of
    // the start sequence.
    body.SetUseGravity(false);
    car.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.2f));
    auto& vc = car.AddComponent<VehicleController>();
    // Control and engine start off, so a test that finds them on knows the handler switched them.
    vc.controllable = false;
    vc.engineRunning = false;
    s.CreateObject("RainSpray", &car.transform()).SetActive(false);
    return car;
  };
}

class GameplayHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    ProfileStore::OpenInMemory();
    Culture::SetCurrent("en-US");
    game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
    h.engine().AddSystem(&physics);
    // Scenes 3 and 8 share a layout, so differences between them come from the scene's index. The
    // menu and loading scenes are empty, as the tests look only at which one is active.
    for (int index : {3, 8}) h.Register(index, "Highway" + std::to_string(index), Builder());
    h.Register(1, "MainMenu", [](Scene&) {});
    h.Register(2, "Loading", [](Scene&) {});
  }
  void TearDown() override {
    ProfileStore::Close();
    game::GameTuning::Reset();
    game::ResetRun();
  }
  std::function<void(Scene&)> Builder() {
    // The lambda keeps this and runs at every load, so nightScene and rainScene affect the next
    // scene loaded, not the current one.
    return [this](Scene& s) {
      GameObject& spawn = s.CreateObject("FreeSpawn");
      spawn.transform().SetPosition({5.5f, 0.6f, 20.0f});
      GameObject& raceSpawn = s.CreateObject("RaceSpawn");
      raceSpawn.transform().SetPosition({2.0f, 0.6f, 0.0f});
      GameObject& fade = s.CreateObject("Fade");
      fade.AddComponent<ui::Widget>();
      GameObject& countdown = s.CreateObject("Countdown");
      countdown.AddComponent<ui::Widget>().alpha = 0.0f;
      GameObject& panel = s.CreateObject("Controls");
      auto& panelWidget = panel.AddComponent<ui::Widget>();
      panelWidget.alpha = 0.0f;
      auto& g = s.CreateObject("GameplayHandler").AddComponent<GameplayHandler>();
      // Four modes share one spawn and racing has its own, at x 5.5 and 2.0, so a car's position
      // tells which of the two was used.
      g.freeModeSpawn = g.policeChaseSpawn = g.challengesSpawn = g.timeTrailSpawn =
          &spawn.transform();
      g.racingSpawn = &raceSpawn.transform();
      g.fadeTween = &fade.AddComponent<ui::TweenAlpha>();
      g.countdownTimerTween = &countdown.AddComponent<ui::TweenAlpha>();
      g.countdownTimerLabel = &countdown.AddComponent<ui::Label>();
      g.controldPanel = &panelWidget;
      g.playerCars = {CarTemplate("Martin"), CarTemplate("Sports")};
      g.policeChaseSpeedSetting = 110.0f;
      // Rain is tested first, so with both flags set the scene is rainy.
      g.dayOrNight = rainScene    ? game::DayOrNight::Rainy
                     : nightScene ? game::DayOrNight::Night
                                  : game::DayOrNight::Day;
      auto& fuel = s.CreateObject("FuelPanel").AddComponent<game::GUI_Fuel>();
      fuel.thisPanel = &fuel.gameObject().AddComponent<ui::Widget>();
      // The panel starts invisible, so an alpha of 1 later means that the handler opened it.
      fuel.thisPanel->alpha = 0.0f;
      g.fuelScript = &fuel;
    };
  }
  void StartRun(int mode, int scene = 3) {
    // The mode is stored before the load, so it is already there when the new scene's handler
    // starts. The step then lets the handler spawn its car.
    ProfileStore::WriteInt("GameMode", mode);
    h.engine().LoadSceneNow(scene);
    h.Step();
  }
  // Looked up on each call, because a reload replaces the handler and a kept pointer would refer
  // to the old scene.
  GameplayHandler* Handler() { return h.FindComponent<GameplayHandler>("GameplayHandler"); }
  VehicleController* Car() { return Handler()->player->GetComponent<VehicleController>(); }

  testing_support::SceneHarness h{0.02f};
  PhysicsWorld physics;
  bool nightScene = false;
  bool rainScene = false;
};

TEST_F(GameplayHandlerTest, ControlIsHandedOverAfterTheStartSequence) {
  StartRun(1);
  EXPECT_FALSE(TheRun().gameplay.gameStarted);
  EXPECT_FLOAT_EQ(TheRun().gameplay.policeChaseSpeed, 110.0f);
  // About 45.7 units a second along z: outside racing, the car is already rolling while the player
  // still has no control.
  EXPECT_NEAR(Handler()->player->GetComponent<Rigidbody>()->velocity().z, 80.0f / 1.75f, 1e-3f);
  EXPECT_NEAR(Handler()->player->transform().position().x, 5.5f, 1e-3f);
  // The start sequence ends between roughly 4.2 and 4.3 simulated seconds. The first check falls
  // just before the end, when the panel is visible but the car doesn't respond yet; the second
  // falls just after it.
  h.StepSeconds(4.2);
  EXPECT_FALSE(Car()->controllable);
  EXPECT_FLOAT_EQ(Handler()->controldPanel->alpha, 1.0f) << "the controls appear first";
  h.StepSeconds(0.1);
  EXPECT_TRUE(Car()->controllable);
  EXPECT_TRUE(Car()->engineRunning);
  EXPECT_TRUE(TheRun().gameplay.gameStarted);
  EXPECT_TRUE(TheRun().gameplay.cameraStart);
}

TEST_F(GameplayHandlerTest, RacingStartsStandingAndGivesControlAtGo) {
  StartRun(4);
  EXPECT_NEAR(Handler()->player->GetComponent<Rigidbody>()->velocity().z, 0.0f, 1e-4f);
  // The three-second countdown begins at about 4.3 seconds. It shows "3" here and still "1" some
  // 2.9 seconds later; the next tenth brings "GO" and control together.
  h.StepSeconds(4.3);
  EXPECT_TRUE(TheRun().gameplay.cameraStart) << "the camera follows as the countdown begins";
  EXPECT_FALSE(TheRun().gameplay.gameStarted);
  EXPECT_EQ(Handler()->countdownTimerLabel->text, "3");
  h.StepSeconds(2.9);
  EXPECT_EQ(Handler()->countdownTimerLabel->text, "1");
  EXPECT_FALSE(Car()->controllable);
  h.StepSeconds(0.1);
  EXPECT_EQ(Handler()->countdownTimerLabel->text, "GO");
  EXPECT_TRUE(Car()->controllable);
  EXPECT_TRUE(TheRun().gameplay.gameStarted);
}

TEST_F(GameplayHandlerTest, EachModeSetsItsCrashThreshold) {
  struct Case {
    int mode, threshold;
  } cases[] = {{1, 30}, {2, 30}, {3, 30}, {4, 100000}, {5, 65}, {6, 100000}};
  // The threshold is written into the shared tuning record and the runs follow each other without
  // a reset. A mode that set nothing would keep its predecessor's value, so mode 5 has to replace
  // 100000 with 65.
  for (const Case& c : cases) {
    StartRun(c.mode);
    EXPECT_EQ(game::GameTuning::Instance().minimumCollisionForGameOver, c.threshold) << c.mode;
  }
}

TEST_F(GameplayHandlerTest, PlayAgainCostsFuelAndStampsTheClockFromAFullTank) {
  StartRun(1);
  struct Case {
    int fuel, after;
    bool stamps;
  } cases[] = {{10, 9, true}, {5, 4, false}};
  for (const Case& c : cases) {
    ProfileStore::WriteInt("FUEL", c.fuel);
    // A marker that no time stamp would equal, so any change means that the clock was stamped.
    // Going from 10 to 9 stamps it; going from 5 to 4 keeps the text that was there.
    ProfileStore::WriteString("FuelTime", "untouched");
    Handler()->RestartGame();
    // The fuel is taken at once, while the scene is reloaded only in the step below.
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), c.after);
    EXPECT_EQ(ProfileStore::ReadString("FuelTime") != "untouched", c.stamps);
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 3) << "the same scene, reloaded";
    EXPECT_FALSE(TheRun().gameplay.gameStarted);
  }
  h.Step();  // the reloaded scene spawns its car
  // With nothing to pay with, the fuel panel opens, the count stays at 0 and does not go negative,
  // and no reload is requested.
  ProfileStore::WriteInt("FUEL", 0);
  Handler()->RestartGame();
  EXPECT_FLOAT_EQ(Handler()->fuelScript->thisPanel->alpha, 1.0f);
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 0);
  // A reload would spawn another car, so finding the same pointer after a step shows that the
  // scene was kept.
  GameObject* before = Handler()->player;
  h.Step();
  EXPECT_EQ(Handler()->player, before) << "the run stays on its results";
}

TEST_F(GameplayHandlerTest, AWonRaceOrACompletedChallengeGoesBackToTheMenu) {
  StartRun(4);
  game::TheRun().racing.raceWon = true;
  ProfileStore::WriteInt("FUEL", 5);
  Handler()->RestartGame();
  EXPECT_EQ(ProfileStore::ReadInt("RacingNext"), 1);
  // Leaving for the menu is free, unlike a restart: the 5 is unchanged.
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 5);
  h.Step();
  // The menu is reached through the loading scene: index 2 becomes active, and leveltoload carries
  // the menu's index 1.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  EXPECT_EQ(game::TheMenu().leveltoload, 1);

  StartRun(2);
  game::TheRun().challenges.complete = true;
  Handler()->RestartGame();
  EXPECT_EQ(ProfileStore::ReadInt("ChallengesNext"), 1);
}

TEST_F(GameplayHandlerTest, SceneEightDrivesTheFirstCarAndNightSwitchesTheHeadlightsOn) {
  // Index 1 picks the second template in scene 3, while scene 8 ignores the choice and takes the
  // first. An index past the two cars, such as 9 below, falls back to the first as well.
  ProfileStore::WriteInt("SELECTEDCAR", 1);
  StartRun(1, 3);
  EXPECT_EQ(Handler()->player->name(), "Sports");
  EXPECT_FALSE(Car()->lowBeamHeadlightsOn);
  nightScene = true;
  StartRun(1, 8);
  EXPECT_EQ(Handler()->player->name(), "Martin");
  EXPECT_TRUE(Car()->lowBeamHeadlightsOn);
  ProfileStore::WriteInt("SELECTEDCAR", 9);  // no such car
  StartRun(1, 3);
  EXPECT_EQ(Handler()->player->name(), "Martin");
}

// The spray from the rear wheels is for the rain only.
TEST_F(GameplayHandlerTest, RainSwitchesTheRearWheelsSprayOn) {
  // Finds the spray afresh on each call, since every StartRun builds a new car. The child is found
  // even while it is inactive.
  auto spray = [&]() -> GameObject& {
    return Handler()->player->transform().Find("RainSpray")->gameObject();
  };
  nightScene = true;
  StartRun(1, 3);
  EXPECT_FALSE(spray().activeSelf());
  // nightScene is still true here, yet the builder lets rain win. The headlights come on in rain
  // just as they do at night.
  rainScene = true;
  StartRun(1, 3);
  EXPECT_TRUE(spray().activeSelf());
  EXPECT_TRUE(Car()->lowBeamHeadlightsOn);
}

}  // namespace

// Whatever a run leaves in the run's state (an end, a pause, a won race, a boost held, a camera
// view), the next run, by play again or from the menu, starts from a fresh record; only the
// loading screen's target outlives the scene change.
TEST_F(GameplayHandlerTest, ARunAfterAnotherStartsFromACleanState) {
  auto leaveARunBehind = [] {
    game::RunState& r = game::TheRun();
    r.gameplay = {true, true, true, 10.0f};
    r.player = {0.3f, true, 7};
    r.racing.raceWon = false;  // a won race would leave for the menu instead of restarting
    r.challenges = {false, true, 4};
    r.pause.gamePaused = true;
    r.doubleMoney.check = true;
    r.camera = {2, 0.2f};
    r.dashboard.fillAmount = 0.9f;
    r.controls.gasInput = r.controls.brakeInput = r.controls.steerInput = 1.0f;
    r.controls.nosInput = r.controls.slowmoInput = 0.0f;
    r.controls.boostInput = 1.0f;
    r.controls.horn = r.controls.nos = r.controls.gasinputCheck = true;
    r.controls.brakeButtonbool = r.controls.steeringControls = true;
  };
  // The whole record is compared with a newly made one, so the test doesn't depend on a list of
  // fields to check.
  game::RunState fresh;
  fresh.gameplay.policeChaseSpeed = 110.0f;  // the scene's own setting

  StartRun(1);
  // Five seconds take the run past the handover at about 4.3, so the restart has to clear a run
  // that has really started.
  h.StepSeconds(5.0);
  ASSERT_TRUE(game::TheRun().gameplay.gameStarted);
  leaveARunBehind();
  ProfileStore::WriteInt("FUEL", 5);
  Handler()->RestartGame();
  h.Step();
  EXPECT_TRUE(game::TheRun() == fresh) << "play again";

  leaveARunBehind();
  // Set before the load, so that a reset reaching too far, into the menu's state, would show up as
  // a changed value.
  game::TheMenu().leveltoload = 4;
  StartRun(3);
  EXPECT_TRUE(game::TheRun() == fresh) << "a run from the menu";
  EXPECT_EQ(game::TheMenu().leveltoload, 4) << "the menu's state is not the run's";
}
