#include <gtest/gtest.h>

#include <cmath>

#include "content/cars/player_cars.h"
#include "content/game_content.h"
#include "content/highway_builder.h"
#include "content/models/scenery_models.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

TEST(BarrierGuardTest, ACarScrapingTheLeftBarrierSlidesBackAndTheRunGoesOn) {
  game::ProfileStore::OpenInMemory();
  game::GameTuning::Instance().minimumCollisionForGameOver = 30;
  testing_support::SceneHarness h(0.02f);
  PhysicsWorld physics;
  h.engine().AddSystem(&physics);
  GameObject* car = nullptr;
  h.Load([&](Scene& s) {
    content::BuildHighway(s, {});
    car = &content::BuildPlayerCar(s, content::GameContent::playerCars()[0]);
  });
  game::TheRun().gameplay.gameStarted = true;
  game::TheRun().gameplay.gameOver = false;
  float edge = -content::HighwayLayout::HalfWidth();
  car->transform().SetPosition({edge + 2.5f, 0.6f, 100.0f});
  auto* body = car->GetComponent<Rigidbody>();
  body->SetVelocity({0, 0, 40});
  auto* vc = car->GetComponent<VehicleController>();
  vc->controllable = true;
  vc->engineRunning = true;
  vc->gasInput = 1.0f;
  vc->steerInput = -1.0f;  // hard into the left barrier
  game::TheRun().player.movement = -0.2f;
  float minX = 0.0f;
  for (int i = 0; i < 150; ++i) {
    h.Step();
    minX = std::min(minX, car->transform().position().x);
  }
  vc->steerInput = 0.0f;
  h.StepSeconds(1.0);
  EXPECT_GT(minX, edge - 0.5f) << "the car never goes through the barrier";
  EXPECT_GT(car->transform().position().x, minX) << "pushed back towards the road";
  EXPECT_LT(std::fabs(game::TheRun().player.movement), 0.01f) << "and its drift stopped";
  EXPECT_FALSE(game::TheRun().gameplay.gameOver) << "a barrier never ends the run";
  EXPECT_FALSE(game::TheRun().player.collisionOccured);
  game::TheRun().gameplay.gameStarted = false;
  game::ProfileStore::Close();
}

}  // namespace
