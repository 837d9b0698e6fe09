/*
 * Steps a car with the input component through three speeds and checks the shared run state's gas
 * flag after each. The scene is built once, so a case differs from the last in velocity alone.
 */
#include "game/vehicle/player_car_input.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"
#include "tests/support/scene_harness.h"

using game::MyInputManager;
using game::TheRun;

namespace {

// Manual acceleration keeps a slow car rolling; "slow" is measured along the car's heading.
TEST(PlayerCarInputTest, AManualCarIsKeptRollingWhenSlowForwardsOrGoingBackwards) {
  game::ResetRun();
  game::ProfileStore::OpenInMemory();
  testing_support::SceneHarness h{0.02f};
  engine::PhysicsWorld world;
  h.engine().AddSystem(&world);
  engine::Rigidbody* body = nullptr;
  h.Load([&](engine::Scene& s) {
    s.CreateObject("Input").AddComponent<MyInputManager>();
    engine::GameObject& car = s.CreateObject("PlayerCar");
    body = &car.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    car.AddComponent<engine::VehicleController>().minimumSpeed = 20.0f;
    car.AddComponent<game::PlayerCarInput>();
  });
  h.Step();
  struct Case {
    const char* name;
    float forward;  // m/s along the heading
    bool keptRolling;
  } cases[] = {
      {"creeping", 3.0f, true}, {"cruising", 10.0f, false}, {"knocked backwards", -10.0f, true}};
  // The minimum of 20 is in km/h: 3 m/s is 10.8 and falls short, 10 m/s is 36 and clears it. Minus
  // 10 m/s is just as fast in size, so that case passes only if the sign of the forward speed is
  // kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    body->SetVelocity({0.0f, 0.0f, c.forward});
    h.Step();
    EXPECT_EQ(TheRun().controls.gasinputCheck, c.keptRolling);
  }
  game::ResetRun();
  game::ProfileStore::Close();
}

}  // namespace
