/*
 * Drives a simulated car through whole manoeuvres and checks that the outcome falls within a
 * range. A test spawns a car with a start position and velocity, sets its gas, brake and steer
 * inputs, steps the physics and then reads speed, position, heading and tilt. A step is 0.02 s, so
 * 50 make a second; start velocities are in metres per second, while speed() gives km/h, hence the
 * many factors of 3.6. The last test runs the gearbox alone, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/vehicle/vehicle_fixture.h"

using namespace engine;
using namespace vehicle_test;

namespace {

TEST_F(VehicleTest, SettlesOnItsWheelsAndStaysPut) {
  VehicleController& car = Spawn();
  car.gasInput = 0.0f;
  // Two seconds for the springs to come to rest.
  h.Step(100);
  EXPECT_LT(car.speed(), 0.5f);
  EXPECT_NEAR(Car().position().y, 0.0f, 0.05f);
  EXPECT_LT(Tilt(), 1.0f);
  for (VehicleWheel* w : car.wheels()) {
    EXPECT_TRUE(w->grounded);
    EXPECT_GT(w->compression, 0.2f);
    EXPECT_LT(w->compression, 0.8f);
  }
}

TEST_F(VehicleTest, AcceleratesFromRestInAStraightLine) {
  VehicleController& car = Spawn();
  car.gasInput = 1.0f;
  float last = 0.0f;
  int gearAt2s = 0;
  for (int i = 1; i <= 300; ++i) {
    h.Step();
    if (i > 10) {  // after settling on the springs
      // The small allowance lets the speed dip slightly from one step to the next, but not fall.
      EXPECT_GE(car.speed() + 0.05f, last) << "step " << i;
    }
    last = car.speed();
    if (i == 100) gearAt2s = car.currentGear();
  }
  EXPECT_GT(car.speed(), 100.0f);  // quick: 0-100 km/h inside 6 s
  EXPECT_NEAR(Car().position().x, 0.0f, 0.2f);
  EXPECT_LT(std::abs(Heading()), 1.0f);
  // The gear at the end, after 6 s, must be higher than the one noted at 2 s.
  EXPECT_GT(car.currentGear(), gearAt2s);
  EXPECT_GE(car.engineRPM(), car.minEngineRPM);
  EXPECT_LE(car.engineRPM(), car.maxEngineRPM);
  for (VehicleWheel* w : car.wheels()) EXPECT_GT(w->spinAngle, 0.0f);
}

struct TopSpeedCase {
  const char* name;
  // `maxspeed`, `low` and `high` are in km/h; `seconds` is the run-up before measuring starts.
  float maxspeed, torque, seconds, low, high;
};

class TopSpeedTable : public VehicleTest, public ::testing::WithParamInterface<TopSpeedCase> {};

TEST_P(TopSpeedTable, ReachesAndHoldsTopSpeed) {
  const TopSpeedCase& c = GetParam();
  VehicleController& car = Spawn({{0, 0, 0}, {0, 0, 0}, c.maxspeed, c.torque});
  car.gasInput = 1.0f;
  // For the 20 s case this is 1000 steps. The 250 steps after it watch the speed for another 5 s.
  h.Step(static_cast<int>(c.seconds * 50));
  float lowest = 1e9f, highest = 0.0f;
  for (int i = 0; i < 250; ++i) {
    h.Step();
    lowest = std::min(lowest, car.speed());
    highest = std::max(highest, car.speed());
    // Stops at the first bad step, so the message names the moment the car began to tip.
    ASSERT_LT(Tilt(), 2.0f) << "step " << i;
  }
  // Lowest and highest are checked over the whole 5 s, so a speed that surges or sags is caught
  // even if it ends up right.
  EXPECT_GE(lowest, c.low);
  EXPECT_LE(highest, c.high);
  EXPECT_NEAR(Car().position().x, 0.0f, 0.5f);
}

// The lambda names each case in the test list. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Cars, TopSpeedTable,
                         ::testing::Values(TopSpeedCase{"city_180", 180, 3000, 20, 174, 181},
                                           TopSpeedCase{"supercar_340_holds_330", 340, 6000, 35,
                                                        330, 341}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, BrakesToAStopAndStaysStopped) {
  VehicleController& car = Spawn({{0, 0, 0}, {0, 0, 100.0f / 3.6f}});
  car.brakeInput = 1.0f;
  car.gasInput = 1.0f;  // automatic gearboxes send both: the brake wins
  // Four seconds to lose 27.8 m/s, so the braking must average about 7 m/s² at least.
  h.Step(200);
  EXPECT_LT(car.speed(), 0.5f);
  float stoppedAt = Car().position().z;
  // From 100 km/h: firmer than 0.4 g, and no more than the tyres' 2 g.
  EXPECT_LT(stoppedAt, 100.0f);
  // Stopping distance is v²/2a: from 27.8 m/s, 2 g needs about 19.7 m and 0.4 g about 98 m.
  EXPECT_GT(stoppedAt, 19.0f);
  // Gas and brake are both still held, and the car must not creep.
  h.Step(100);
  EXPECT_NEAR(Car().position().z, stoppedAt, 0.05f);
  EXPECT_LT(Tilt(), 2.0f);
}

struct SteerCase {
  const char* name;
  float steer;
  // Multiplied into each result so one set of checks serves both sides: on the left, an x of -1.2
  // becomes 1.2.
  float sign;
};

class SteerSignTable : public VehicleTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerSignTable, PositiveSteerTurnsTowardPlusX) {
  VehicleController& car = Spawn({{0, 0, 0}, {0, 0, 50.0f / 3.6f}});
  car.gasInput = 0.3f;
  car.steerInput = GetParam().steer;
  h.Step(25);
  EXPECT_GT(Car().position().x * GetParam().sign, 0.5f);
  EXPECT_GT(Heading() * GetParam().sign, 5.0f);
  // An upper limit as well, since a car that spins round has also turned the right way.
  EXPECT_LT(Heading() * GetParam().sign, 90.0f);
  for (VehicleWheel* w : car.wheels()) {
    if (w->canSteer) {
      EXPECT_GT(w->steerAngle * GetParam().sign, 1.0f);
    } else {
      // Exactly zero: a wheel that cannot steer must not be touched by the input at all.
      EXPECT_EQ(w->steerAngle, 0.0f);
    }
  }
  EXPECT_LT(Tilt(), 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, SteerSignTable,
                         ::testing::Values(SteerCase{"right", 1.0f, 1.0f},
                                           SteerCase{"left", -1.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, ChangesLaneAtTwoHundredWithoutLosingControl) {
  VehicleController& car = Spawn({{0, 0, 0}, {0, 0, 200.0f / 3.6f}, 250.0f});
  car.gasInput = 1.0f;
  h.Step(25);
  const float lane = 3.75f;
  float startX = Car().position().x;
  float reachedAt = -1.0f, maxHeading = 0.0f, maxTilt = 0.0f;
  // A driver who steers across, counter-steers past half way and straightens on the new lane.
  for (int i = 0; i < 200; ++i) {
    float x = Car().position().x - startX;
    float lateral = car.body()->velocity().x;
    // Full steer up to half the lane, 1.875 m, then full counter-steer while the car still drifts
    // faster than 0.3 m/s. After that, small corrections for offset and heading: 0.75 m short at a
    // heading of 1 degree gives 0.225 - 0.2 = 0.025. Once the lane has been reached, the first
    // phase cannot start again.
    if (x < lane * 0.5f && lateral >= 0.0f && reachedAt < 0.0f) {
      car.steerInput = 1.0f;
    } else if (lateral > 0.3f) {
      car.steerInput = -1.0f;
    } else {
      car.steerInput = std::clamp((lane - x) * 0.3f - Heading() * 0.2f, -1.0f, 1.0f);
    }
    h.Step();
    // Records only the first arrival, counted at the end of the step: i = 44 gives 0.9 s. Arrival
    // means within 25 cm of the new lane.
    if (reachedAt < 0.0f && Car().position().x - startX >= 3.5f) reachedAt = (i + 1) * 0.02f;
    maxHeading = std::max(maxHeading, std::abs(Heading()));
    maxTilt = std::max(maxTilt, Tilt());
  }
  // Needed before the next check, because the -1 of a car that never arrived would pass as less
  // than a second.
  ASSERT_GT(reachedAt, 0.0f);
  EXPECT_LT(reachedAt, 1.0f);
  EXPECT_LT(maxHeading, 15.0f);
  EXPECT_LT(maxTilt, 5.0f);
  EXPECT_LT(std::abs(Heading()), 2.0f);
  EXPECT_NEAR(Car().position().x - startX, lane, 1.0f);
  EXPECT_GT(car.speed(), 180.0f);
}

TEST_F(VehicleTest, RollsFreelyOnItsStartVelocityWithoutControl) {
  const float start = 80.0f / 1.75f;  // the game's running start, m/s
  VehicleController& car = Spawn({{0, 0, 0}, {0, 0, start}});
  car.controllable = false;
  car.engineRunning = false;
  // All three inputs are pressed on purpose: an uncontrollable car must ignore them.
  car.gasInput = 1.0f;
  car.brakeInput = 1.0f;
  car.steerInput = 1.0f;
  h.Step(213);  // the 4.25 s start sequence
  // The start is about 165 km/h. Rolling may cost up to a tenth of that, but must cost something.
  EXPECT_GT(car.speed(), start * 3.6f * 0.9f);
  EXPECT_LT(car.speed(), start * 3.6f);
  EXPECT_NEAR(Car().position().x, 0.0f, 0.1f);
  EXPECT_LT(std::abs(Heading()), 0.5f);
  EXPECT_LT(car.engineRPM(), 1.0f);
}

TEST_F(VehicleTest, StableOneHundredKilometresDownTheRoad) {
  // This far out, neighbouring float values are about 8 mm apart, so rounding in positions could
  // shake the car.
  const float z = 100000.0f;
  VehicleController& car =
      Spawn({{2, 0, z}, {0, 0, 200.0f / 3.6f}, 250, 3000, 0.1f, z - 500, z + 1000});
  car.gasInput = 1.0f;
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 150; ++i) {
    h.Step();
    // The first half second is left out while the springs settle.
    if (i > 25) {
      lowest = std::min(lowest, Car().position().y);
      highest = std::max(highest, Car().position().y);
    }
  }
  EXPECT_LT(highest - lowest, 0.03f);
  EXPECT_NEAR(Car().position().x, 2.0f, 0.2f);
  EXPECT_GT(car.speed(), 200.0f);
  EXPECT_LT(Tilt(), 1.0f);
}

TEST_F(VehicleTest, SmallBumpAtSpeedDoesNotFlipTheCar) {
  h.Load([](Scene& s) {
    BuildRoad(s, -500, 3000);
    GameObject& bump = s.CreateObject("Bump");
    bump.transform().SetPosition({-0.8f, 0.0f, 100.0f});  // under the left wheels only
    bump.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(0.6f, 0.16f, 0.5f));
    BuildCar(s, {{0, 0, 0}, {0, 0, 200.0f / 3.6f}, 250.0f});
  });
  // This test loads its own scene to place the bump, so the car is looked up by name.
  VehicleController& car = *h.FindComponent<VehicleController>("Car");
  car.gasInput = 1.0f;
  float maxTilt = 0.0f;
  for (int i = 0; i < 150; ++i) {
    h.Step();
    maxTilt = std::max(maxTilt, Tilt());
  }
  // The bump is at z 100; without getting past it the tilt checks would prove nothing.
  ASSERT_GT(Car().position().z, 150.0f);
  EXPECT_LT(maxTilt, 10.0f);
  // The car may lean while crossing, but must be level again by the end.
  EXPECT_LT(Tilt(), 1.0f);
  EXPECT_LT(std::abs(Heading()), 3.0f);
}

TEST(VehicleGearboxTest, GearFollowsSpeedAndRevsStayInRange) {
  VehicleGearbox box;
  int lastGear = 0;
  for (float f = 0.0f; f <= 1.0f; f += 0.05f) {
    // One second at each speed, so that shifts and revs can settle before they are checked.
    for (int i = 0; i < 50; ++i) box.Update(f, 1.0f, true, 0.02f);
    // The speed only rises here, so the gear may never drop.
    EXPECT_GE(box.gear(), lastGear);
    EXPECT_GE(box.rpm(), box.minEngineRPM - 1.0f);
    EXPECT_LE(box.rpm(), box.maxEngineRPM + 1.0f);
    lastGear = box.gear();
  }
  EXPECT_EQ(lastGear, box.totalGears);
  // With the third argument false and no gas, the revs must die away within 2 s, far below the
  // minimum that held above.
  for (int i = 0; i < 100; ++i) box.Update(0.5f, 0.0f, false, 0.02f);
  EXPECT_LT(box.rpm(), 1.0f);
}

}  // namespace
