#include <gtest/gtest.h>

#include <string>

#include "app/lib/autopilot.h"
#include "content/game_content.h"
#include "content/gameplay_scene.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/core/game_tuning.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"

namespace {

using game::MyInputManager;
using game::TheRun;

// After every frame, the driving values must be what the held on-screen controls make of them:
// a driver that set them itself would show up here as a value no button explains.
class ControlsWitness : public engine::EngineSystem {
 public:
  void AfterLateUpdate() override {
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    auto held = [&](const char* name) {
      engine::GameObject* o = scene.Find(name, true);
      auto* s = o ? o->GetComponent<engine::ui::Selectable>() : nullptr;
      return s && s->pressed();
    };
    bool left = held("leftButton"), right = held("rightButton");
    bool gas = held("gasButton"), brake = held("brakeButton"), boost = held("nosButton");
    if (TheRun().controls.steerInput != 0.0f && left == right) ++unexplained;
    if (TheRun().controls.horn != held("hornButton")) ++unexplained;
    if (TheRun().controls.nos != boost) ++unexplained;
    // Manual acceleration: gas from the pedal, the boost button, or the keep-rolling rule.
    if (TheRun().controls.gasInput > 0.0f && !gas && !boost && !TheRun().controls.gasinputCheck)
      ++unexplained;
    if ((TheRun().controls.brakeInput > 0.0f) != brake) ++unexplained;
    leftFrames += left;
    rightFrames += right;
    hornFrames += held("hornButton");
    boostFrames += boost;
  }
  int unexplained = 0;
  int leftFrames = 0, rightFrames = 0, hornFrames = 0, boostFrames = 0;
};

TEST(AutopilotControlsTest, DrivesOnlyThroughTheOnScreenControls) {
  game::ProfileStore::OpenInMemory();
  game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
  content::GameContent::Load(OVERTAKE_DATA_DIR);
  // Free mode: no crash ends it, so the whole drive is at speed in traffic.
  game::ProfileStore::WriteInt("GameMode", 6);
  game::ProfileStore::WriteInt("Controls", 2);  // the player had chosen tilt
  engine::Random::InitState(1);                 // a drive that finds clear road to boost on
  {
    engine::Engine engine;
    engine::PhysicsWorld physics;
    engine.AddSystem(&physics);
    overtake::Autopilot autopilot;
    engine.AddSystem(&autopilot);
    ControlsWitness witness;
    engine.AddSystem(&witness);
    engine.scenes().Register(3, "HighwayDay",
                             [](engine::Scene& s) { content::BuildGameplayScene(s, {}); });
    engine.LoadSceneNow(3);
    for (int frame = 0; frame < 60 * 90; ++frame) engine.Frame(1.0f / 60.0f);

    EXPECT_EQ(game::ProfileStore::ReadInt("Controls"), 0);  // the arrows, as a player picks them
    EXPECT_EQ(witness.unexplained, 0);
    EXPECT_GT(witness.leftFrames, 0);
    EXPECT_GT(witness.rightFrames, 0);
    EXPECT_GT(witness.hornFrames, 0);
    EXPECT_GT(witness.boostFrames, 0);
    const auto& tally = autopilot.tally();
    EXPECT_GT(tally.laneChanges, 3);
    EXPECT_GT(tally.flashes, 0);
    EXPECT_GT(tally.boosts, 0);
    engine::ui::EventSystem::Reset();
    engine.scenes().UnloadAll();
  }
  game::ProfileStore::Close();
}

}  // namespace
