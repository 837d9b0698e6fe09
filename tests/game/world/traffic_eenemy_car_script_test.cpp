/*
 * Drives an opponent car's script through fixed 0.02 s frames and checks how it eases to a target
 * speed, moves and turns its tyres. Load builds a scene with one car at z 50 and keeps a pointer
 * to its script, which the tests read after stepping the harness. The start flag lives in the
 * shared run state, so each test sets it before the frames that depend on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/gameplay_handler.h"
#include "game/core/run_state.h"
#include "game/world/eenemy_car_script.h"
#include "tests/support/scene_harness.h"

namespace {

using namespace engine;
using game::EenemyCarScript;
using game::GameplayHandler;
using game::TheRun;

class EenemyCarScriptTest : public ::testing::Test {
 protected:
  void Load(std::vector<float> values, float target, float yaw = 0.0f) {
    h.Load([&](Scene& s) {
      GameObject& car = s.CreateObject("Opponent");
      car.transform().SetPosition({2.2f, 0.0f, 50.0f});
      car.transform().SetEulerAngles({0.0f, yaw, 0.0f});
      script = &car.AddComponent<EenemyCarScript>();
      // Children of the car, so their local rotation leaves out the car's yaw.
      for (int i = 0; i < 4; ++i)
        script->tyres.push_back(&s.CreateObject("Tyre", &car.transform()).transform());
      script->values = values;
      script->_speed = target;
    });
  }
  // The run state outlives the fixture; without this a set start flag would reach the next test.
  void TearDown() override { game::ResetRun(); }
  testing_support::SceneHarness h{0.02f};
  EenemyCarScript* script = nullptr;
};

TEST_F(EenemyCarScriptTest, StandsBeforeTheStartThenEasesToItsTargetSpeed) {
  TheRun().gameplay.gameStarted = false;
  // Entries 1 to 4 are equal, so the result is the same whichever is picked, and 9 would give away
  // entry 0.
  Load({9.0f, 2.0f, 2.0f, 2.0f, 2.0f}, 10.0f);
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(script->tempTime, 2.0f) << "entry 0 is never picked";
  EXPECT_FLOAT_EQ(script->speed, 0.0f);
  EXPECT_EQ(script->transform().position(), Vec3(2.2f, 0.0f, 50.0f));
  TheRun().gameplay.gameStarted = true;
  h.StepSeconds(1.0);
  // Rate 2 closes about 86% of the gap in a second (1 - e^-2), a little more in 50 steps.
  EXPECT_GT(script->speed, 8.5f);
  EXPECT_LT(script->speed, 8.8f);
  // Speed averages about 5.7 over this second of easing, hence a bound of 5.
  EXPECT_GT(script->transform().position().z, 50.0f + 5.0f);
  EXPECT_NEAR(script->transform().position().x, 2.2f, 1e-4f);
  h.StepSeconds(5.0);
  EXPECT_NEAR(script->speed, 10.0f, 1e-3f);
}

TEST_F(EenemyCarScriptTest, DrivesAlongItsOwnAxisAndSpinsItsTyres) {
  TheRun().gameplay.gameStarted = true;
  // Rate 50 times 0.02 s is 1, so the whole gap closes in one step; ten frames at 20 cover about 4
  // units, towards negative z because of the yaw.
  Load({0.0f, 50.0f, 50.0f, 50.0f, 50.0f}, 20.0f, 180.0f);
  h.Step(10);
  EXPECT_LT(script->transform().position().z, 50.0f - 1.0f);
  EXPECT_NEAR(script->transform().position().x, 2.2f, 1e-3f);
  // 10 degrees per frame about the tyre's own x axis.
  Quat expected = Quaternion::Euler(100.0f, 0.0f, 0.0f);
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  for (Transform* t : script->tyres)
    EXPECT_NEAR(std::abs(glm::dot(t->localRotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(EenemyCarScriptTest, ATooShortListOfRatesIsUsedAsFarAsItGoes) {
  TheRun().gameplay.gameStarted = true;
  // With entry 0 skipped, 3 is the one rate left to pick.
  Load({1.0f, 3.0f}, 10.0f);
  h.Step(5);
  EXPECT_FLOAT_EQ(script->tempTime, 3.0f);
  Load({}, 10.0f);
  h.Step(5);
  EXPECT_FLOAT_EQ(script->speed, 0.0f) << "no rate, no easing";
}

}  // namespace
