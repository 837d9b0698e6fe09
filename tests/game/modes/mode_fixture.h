#pragma once
// A gameplay scene cut down to what the mode rules meet: a player car (run tracker and
// performance profile on a body without gravity, moved by hand), the modes' HUD objects and the
// physics world the triggers need.
#include <gtest/gtest.h>

#include <string>

#include "content/game_layers.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/analytics.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_racing.h"
#include "game/vehicle/car_modifier.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/scene_harness.h"

namespace modes_test {

class ModeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    game::Analytics::ClearRecent();
    engine::Random::InitState(7);
    // The game's layers, as every gameplay scene has them: the finish line and the checkpoints
    // are markers, which meet the player car's layer and not the default one.
    content::GameLayers::Register();
    h.engine().AddSystem(&physics);
  }
  void TearDown() override {
    game::ProfileStore::Close();
    engine::Time::timeScale = 1.0f;
    game::ResetRun();
  }

  engine::GameObject& PlayerCar(engine::Scene& s, float z) {
    engine::GameObject& car = s.CreateObject("PlayerCar");
    car.SetTag("Player");
    car.SetLayer(content::GameLayers::kPlayer);
    car.transform().SetPosition({2.2f, 1.0f, z});
    auto& body = car.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    car.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(1.8f, 1.2f, 4.4f));
    car.AddComponent<game::CarModifier>().SpeedLevel03 = 250.0f;
    car.AddComponent<game::PlayerHandler>();
    return car;
  }

  // Puts the car somewhere at once, as the physics sees a jump.
  void MoveCar(float z) {
    engine::GameObject* car = h.Find("PlayerCar");
    engine::Vec3 p = car->transform().position();
    car->transform().SetPosition({p.x, p.y, z});
    h.Step(2);
  }

  testing_support::SceneHarness h{0.02f};
  engine::PhysicsWorld physics;
};

}  // namespace modes_test
