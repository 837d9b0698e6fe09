/*
 * Drives a bare car through single frames and compares its speed, gear, position, lean and effects
 * with values worked out by hand. Input goes in through the shared TheRun().controls, the
 * controller reads it during a step, and the results are read back from its fields and from the
 * child objects wired up in SetUp. Because the controls outlive a test, they are cleared both
 * before and after each one. Expected values count in frames of 0.02 s, including the one frame
 * that SetUp already runs.
 */
#include "game/vehicle/car_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/graphics/trail_renderer.h"
#include "game/core/run_state.h"
#include "game/vehicle/gui_gameplay_input.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::CarController;
using game::GUIGameplayInput;
using game::TheRun;

namespace {

class CarControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    Reset();
    h.Load([&](Scene& s) {
      GameObject& car = s.CreateObject("Kart");
      car.transform().SetPosition({0, 0, 0});
      c = &car.AddComponent<CarController>();
      c->maxSpeed = 103.0f;
      c->body = &s.CreateObject("Body", &car.transform()).transform();
      c->chassis = &s.CreateObject("Chassis", &car.transform()).transform();
      c->tyres[0] = &s.CreateObject("Tyre", &car.transform()).transform();
      c->headlights = &s.CreateObject("Headlights", &car.transform());
      c->nosEffect = &s.CreateObject("Flame", &car.transform());
      c->speedParticles = &s.CreateObject("Streaks", &car.transform());
      c->skidmarks01 = &s.CreateObject("SkidL", &car.transform()).AddComponent<TrailRenderer>();
      c->skidmarks02 = &s.CreateObject("SkidR", &car.transform()).AddComponent<TrailRenderer>();
    });
    // Runs the controller's start, which works out the gears, and one update. The car has
    // therefore already moved for one frame at its minimum speed when a test begins.
    h.Step();
  }
  void TearDown() override {
    Reset();
    game::ResetRun();
  }
  static void Reset() {
    TheRun().controls.gasInput = TheRun().controls.brakeInput = TheRun().controls.steerInput = 0.0f;
    TheRun().controls.horn = TheRun().controls.nos = false;
  }

  testing_support::SceneHarness h{0.02f};
  CarController* c = nullptr;
};

// Doubling comes after the rounding, so the second speed is 40 and not 41; the others round once,
// as 61.8 to 61 and 82.4 to 82.
TEST_F(CarControllerTest, StartSetsTheShiftingSpeedsFromTheTopSpeed) {
  // 103 / 5 = 20.6: floor, twice the floor, floor of three fifths, of four fifths, the top.
  EXPECT_EQ(c->gearShiftingSpeeds, (std::array<float, 5>{20, 40, 61, 82, 103}));
  EXPECT_EQ(c->currentGear, 1);
}

TEST_F(CarControllerTest, GasEasesTowardsTheTopAndBrakingBackTowardsTheMinimum) {
  float start = c->currentSpeed;
  TheRun().controls.gasInput = 1.0f;
  h.Step();
  EXPECT_NEAR(c->currentSpeed, Mathf::Lerp(start, 103.0f, 0.02f * 0.5f), 1e-4f);
  h.StepSeconds(20.0);
  EXPECT_GT(c->currentSpeed, 95.0f);
  EXPECT_EQ(c->currentGear, 5);
  float fast = c->currentSpeed;
  TheRun().controls.gasInput = 0.0f;
  TheRun().controls.brakeInput = 1.0f;
  h.Step();
  // With the gas released the car coasts and brakes in the same frame, one ease after the other.
  // From 100, coasting gives 99.82 and braking then gives about 99.37.
  float coasted = Mathf::Lerp(fast, 10.0f, 0.02f * 0.1f);
  EXPECT_NEAR(c->currentSpeed, Mathf::Lerp(coasted, 10.0f, 0.02f * 0.25f), 1e-3f);
}

TEST_F(CarControllerTest, GearsFollowTheShiftingSpeeds) {
  struct Row {
    float speed;
    int gear;
  };
  // The rows sit on and beside the limits 20, 40, 61 and 82: reaching a limit is enough to shift
  // up, so 20 is already second gear, while 39.9 is still second and 81 still fourth.
  for (Row r : {Row{15, 1}, Row{20, 2}, Row{39.9f, 2}, Row{60, 3}, Row{81, 4}, Row{82, 5}}) {
    c->currentSpeed = r.speed;
    c->minSpeed = r.speed;  // hold the speed still
    h.Step();
    EXPECT_EQ(c->currentGear, r.gear) << r.speed;
  }
}

TEST_F(CarControllerTest, MovesByItsTransformAndLeansIntoTheSteering) {
  c->currentSpeed = 20.0f;
  c->minSpeed = 20.0f;
  TheRun().controls.steerInput = 1.0f;
  h.Step();
  Vec3 p = h.Find("Kart")->transform().position();
  // 0.2 from the set-up frame plus 0.4 from this one. The sideways movement has a single frame to
  // count, as there was no steering during set-up.
  EXPECT_NEAR(p.z, 10.0f * 0.02f + 20.0f * 0.02f,
              1e-4f);  // the set-up frame at minSpeed, then this one
  EXPECT_NEAR(p.x, 1.0f * 0.02f, 1e-4f) << "sideways only while steering";
  // The lean closes a fifth of the gap to 5 degrees per frame, so the first frame gives 1.
  EXPECT_NEAR(c->rotationY, Mathf::Lerp(0.0f, 5.0f, 0.2f), 1e-4f);
  // The physics step comes before the frame's update: the body takes the previous lean.
  const float leanY = c->rotationY, leanZ = c->rotationZ;
  h.Step();
  // DeltaAngle turns an angle read as 359 into -1, so a lean to either side compares with the
  // signed field.
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, c->body->localEulerAngles().y), leanY, 1e-3f);
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, c->chassis->localEulerAngles().z), leanZ, 1e-3f);
  // Full steering leaves skid marks and half steering does not, so the limit lies between the two.
  EXPECT_TRUE(c->skidmarks01->emitting && c->skidmarks02->emitting);
  TheRun().controls.steerInput = 0.5f;
  h.Step();
  EXPECT_FALSE(c->skidmarks01->emitting);
}

// The effects follow the held state frame by frame: one step turns them on, and one step after
// release turns them off. Boost controls the flame and the streaks together.
TEST_F(CarControllerTest, HornAndBoostShowTheirLightsAndEffects) {
  TheRun().controls.horn = true;
  TheRun().controls.nos = true;
  h.Step();
  EXPECT_TRUE(c->headlights->activeSelf());
  EXPECT_TRUE(c->nosEffect->activeSelf() && c->speedParticles->activeSelf());
  TheRun().controls.horn = false;
  TheRun().controls.nos = false;
  h.Step();
  EXPECT_FALSE(c->headlights->activeSelf());
  EXPECT_FALSE(c->nosEffect->activeSelf() || c->speedParticles->activeSelf());
}

}  // namespace
