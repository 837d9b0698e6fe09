/*
 * Checks how race traffic moves on its own, returns ahead of the player once passed, and
 * disappears on contact with other traffic. Car builds one traffic car at a given place and
 * heading, the player's car is the reference for being passed, and the harness steps carry the
 * motion.
 */
#include "game/modes/racing_mode_traffic_car.h"

#include <gtest/gtest.h>

#include "tests/game/modes/mode_fixture.h"

namespace {

using game::RacingModeTrafficCar;

class RaceTrafficTest : public modes_test::ModeFixture {
 protected:
  engine::GameObject& Car(engine::Scene& s, const std::string& name, engine::Vec3 at, float yaw) {
    engine::GameObject& car = s.CreateObject(name);
    car.SetTag("Traffic");
    car.transform().SetPosition(at);
    car.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    car.AddComponent<engine::Rigidbody>().SetKinematic(true);
    // Two boxes of the same size: a solid one and a trigger.
    car.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(1.8f, 1.4f, 4.4f));
    car.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(1.8f, 1.4f, 4.4f))
        .SetTrigger(true);
    car.AddComponent<RacingModeTrafficCar>();
    return car;
  }
};

struct DriveCase {
  float yaw;
  float zAfterOneSecond;
};

TEST_F(RaceTrafficTest, DrivesAlongItsOwnForwardAndComesBackAheadOncePassed) {
  h.Load([this](engine::Scene& s) {
    PlayerCar(s, 0.0f);
    Car(s, "Ahead", {5.8f, 1.5f, 100.0f}, 0.0f);
    Car(s, "Oncoming", {-5.8f, 1.5f, 100.0f}, 180.0f);
  });
  h.Step(50);
  // Both cars cover 15 in one second; turned by 180 degrees, the second one drives towards lower
  // z.
  const DriveCase cases[] = {{0.0f, 115.0f}, {180.0f, 85.0f}};
  const char* names[] = {"Ahead", "Oncoming"};
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(h.Find(names[i])->transform().position().z, cases[i].zAfterOneSecond, 0.05f)
        << names[i];

  // Once the player is more than 10 past it, a car comes back 480 ahead in its own lane.
  MoveCar(124.0f);
  EXPECT_LT(h.Find("Ahead")->transform().position().z, 124.0f);  // 10 behind at most: not yet
  // The car is still near 116, so 127 puts the player more than 10 past it, where 124 did not.
  MoveCar(127.0f);
  engine::Vec3 back = h.Find("Ahead")->transform().position();
  EXPECT_NEAR(back.z, 127.0f + 480.0f, 0.5f);
  EXPECT_FLOAT_EQ(back.x, 5.8f);
  EXPECT_FLOAT_EQ(back.y, 1.5f);
}

TEST_F(RaceTrafficTest, GoesAwayOnTouchingOtherTraffic) {
  h.Load([this](engine::Scene& s) {
    PlayerCar(s, 0.0f);
    Car(s, "First", {5.8f, 1.5f, 200.0f}, 0.0f);
    // The boxes are 4.4 long and the centres 2 apart, so these two overlap. Apart is 3.6 to the
    // side with boxes 1.8 wide and touches neither.
    Car(s, "Second", {5.8f, 1.5f, 202.0f}, 0.0f);
    Car(s, "Apart", {9.4f, 1.5f, 200.0f}, 0.0f);
  });
  h.Step(3);
  EXPECT_EQ(h.Find("First"), nullptr);
  EXPECT_EQ(h.Find("Second"), nullptr);
  EXPECT_NE(h.Find("Apart"), nullptr);
}

}  // namespace
