/*
 * Drives a player car into the highway's side barriers in a stepped physics scene and checks that
 * it stays on the road, keeps its speed and does not end the run. Each drive builds its own
 * harness, physics world, road and car, but the run state, the tuning and the profile store are
 * global. The tests therefore open the profile before building a scene, set the run flags
 * themselves, and clear gameStarted and close the profile when done.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/cars/player_cars.h"
#include "content/game_content.h"
#include "content/highway_builder.h"
#include "content/models/scenery_models.h"
#include "engine/graphics/particle_system.h"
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
  // The road is centred on x = 0 with left negative, so the car starts 2.5 m inside the left
  // barrier.
  float edge = -content::HighwayLayout::HalfWidth();
  car->transform().SetPosition({edge + 2.5f, 0.6f, 100.0f});
  auto* body = car->GetComponent<Rigidbody>();
  body->SetVelocity({0, 0, 40});
  auto* vc = car->GetComponent<VehicleController>();
  vc->controllable = true;
  vc->engineRunning = true;
  vc->gasInput = 1.0f;
  vc->steerInput = -1.0f;  // hard into the left barrier
  // The drift starts away from zero on purpose; otherwise the check that it stopped would pass
  // without the barrier doing anything.
  game::TheRun().player.movement = -0.2f;
  float minX = 0.0f;
  // 150 steps of 0.02 s make 3 s. The furthest point left is kept over all of them, because a car
  // that broke through and came back would look fine at the end.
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

// A car held hard into a barrier at 200 km/h, gas down, for three seconds: it scrapes along,
// throws sparks, keeps most of the speed it would have on the open road, and once the steering
// is let go it is back in the lane. Measured against the same car driven straight.
struct ScrapeCase {
  const char* name;
  // Used as a factor, so one set of formulas serves both barriers: edge - side * 2.5 is 2.5 m
  // inside the road on either side.
  float side;  // -1 the left barrier, 1 the right one
};

class BarrierScrapeTest : public ::testing::TestWithParam<ScrapeCase> {
 protected:
  void SetUp() override {
    game::ProfileStore::OpenInMemory();
    game::GameTuning::Instance().minimumCollisionForGameOver = 30;
  }
  // Clears the flag here so that it is reset even when a check in the test fails.
  void TearDown() override {
    game::TheRun().gameplay.gameStarted = false;
    game::ProfileStore::Close();
  }

  struct Drive {
    float forwardSpeed = 0.0f;  // m/s along the road at the end
    float lastX = 0.0f;         // where the car is once the steering is let go
    int sparkFrames = 0;        // frames in which the scrape threw sparks
  };

  // `steer` -1..1 is held for three seconds, then let go for two.
  static Drive Run(float side, float steer) {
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
    const float edge = side * content::HighwayLayout::HalfWidth();
    car->transform().SetPosition({edge - side * 2.5f, 0.6f, 100.0f});
    auto* body = car->GetComponent<Rigidbody>();
    // Velocity is in m/s, so 200 km/h becomes about 55.6.
    body->SetVelocity({0, 0, 200.0f / 3.6f});
    auto* vc = car->GetComponent<VehicleController>();
    vc->controllable = true;
    vc->engineRunning = true;
    vc->gasInput = 1.0f;
    vc->steerInput = steer;
    game::TheRun().player.movement = 0.0f;
    Drive d;
    auto countSparks = [&] {
      for (const auto& o : h.scene().objects()) {
        // The sparks are found by object name. If that name changes in the game, the count stays 0
        // and the scraping check fails.
        if (o->name() != "ScrapeSparks" || !o->activeInHierarchy()) continue;
        if (auto* p = o->GetComponent<ParticleSystem>(); p && p->isPlaying()) ++d.sparkFrames;
      }
    };
    for (int i = 0; i < 150; ++i) {
      h.Step();
      countSparks();
    }
    // The speed is read before the steering is let go, so it shows the cost of the scrape itself;
    // the position is read two seconds later, once the car has had time to slide back.
    d.forwardSpeed = body->velocity().z;
    vc->steerInput = 0.0f;
    h.StepSeconds(2.0);
    d.lastX = car->transform().position().x;
    return d;
  }
};

TEST_P(BarrierScrapeTest, ScrapingCostsALittleSpeedThrowsSparksAndSlidesBack) {
  const float side = GetParam().side;
  // Both drives start at the same place and speed and differ only in steering, so the gap between
  // their speeds comes from the scrape. Passing side as the steering turns the car towards its own
  // barrier, -1 for left and 1 for right.
  Drive open = Run(side, 0.0f);
  Drive scrape = Run(side, side);
  EXPECT_GT(scrape.forwardSpeed, 0.8f * open.forwardSpeed)
      << "scraping kept " << scrape.forwardSpeed << " m/s of " << open.forwardSpeed;
  EXPECT_LT(scrape.forwardSpeed, open.forwardSpeed) << "but it does cost a little";
  EXPECT_GT(scrape.sparkFrames, 10) << "the scrape throws sparks";
  EXPECT_EQ(open.sparkFrames, 0) << "the open road does not";
  const float half = content::HighwayLayout::HalfWidth();
  // Multiplying by side makes the distance from the centre positive for both barriers. The car
  // started exactly 2.5 m inside the edge, so it has to finish nearer the centre than it began.
  EXPECT_LT(side * scrape.lastX, half - 2.5f) << "back in the outer lane, off the shoulder";
  // Run clears gameOver at its start, so this reads the result of the scraping drive, which ran
  // last. Swapping the two drives would make it test the open road instead.
  EXPECT_FALSE(game::TheRun().gameplay.gameOver) << "a barrier never ends the run";
}

INSTANTIATE_TEST_SUITE_P(EachBarrier, BarrierScrapeTest,
                         ::testing::Values(ScrapeCase{"left", -1.0f}, ScrapeCase{"right", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
