#include "app/lib/driving_planner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lib/lane_keeper.h"

namespace {

using overtake::DriverState;
using overtake::DrivingDecision;
using overtake::DrivingPlanner;
using overtake::DrivingStyle;
using overtake::RoadView;
using overtake::SensedCar;

// Lanes 0..3 are the oncoming half, 4..7 ours; the player drives at 50 m/s (180 km/h).
constexpr float kPlayerVz = 50.0f;
constexpr float kTraffic = 20.0f;  // our side's traffic speed

SensedCar Car(int lane, float aheadZ, float vz) { return {RoadView::LaneCentre(lane), aheadZ, vz}; }

struct Case {
  std::string name;
  int ownLane;
  std::vector<SensedCar> cars;
  float speed = 180.0f;
  float reserve = 0.0f;
  DrivingStyle style = DrivingStyle::ForMode(1);
  int lane;
  bool gas, brake, boost, flash;
  bool flashFirst = false;
};

class DrivingPlannerTest : public testing::TestWithParam<Case> {};

TEST_P(DrivingPlannerTest, Decides) {
  const Case& c = GetParam();
  RoadView road = RoadView::Build(RoadView::LaneCentre(c.ownLane), 0.0f, kPlayerVz, c.cars);
  ASSERT_EQ(road.ownLane, c.ownLane);
  DriverState state{c.ownLane, c.speed, c.reserve, c.flashFirst};
  DrivingDecision d = DrivingPlanner::Decide(road, state, c.style);
  EXPECT_EQ(d.lane, c.lane);
  EXPECT_EQ(d.gas, c.gas);
  EXPECT_EQ(d.brake, c.brake);
  EXPECT_EQ(d.boost, c.boost);
  EXPECT_EQ(d.flash, c.flash);
}

DrivingStyle Police() {
  DrivingStyle s = DrivingStyle::ForMode(1);
  s.minimumSpeed = 130.0f;
  return s;
}

// Gaps are from the player's nose (the car length is taken off the centre distance); the
// closing speed on our side's traffic is 30 m/s.
INSTANTIATE_TEST_SUITE_P(
    Road, DrivingPlannerTest,
    testing::Values(
        Case{"EmptyRoadKeepsLaneAndBoostsOnAFullReserve",
             5,
             {},
             180.0f,
             1.0f,
             {},
             5,
             true,
             false,
             true,
             false},
        Case{"ALowReserveIsSaved", 5, {}, 180.0f, 0.2f, {}, 5, true, false, false, false},
        // 1.3 s to the car ahead, the lane to the right empty: over, no brake.
        Case{"CarAheadAndRoomBesideMovesOver",
             5,
             {Car(5, 44.0f, kTraffic), Car(4, 150.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             6,
             true,
             false,
             false,
             true},
        // Both lanes beside taken right next to the car, 0.8 s to the one ahead: brake.
        Case{"BoxedInBrakes",
             5,
             {Car(5, 28.0f, kTraffic), Car(4, 1.0f, kTraffic), Car(6, -2.0f, kTraffic)},
             180.0f,
             1.0f,
             {},
             5,
             false,
             true,
             false,
             true},
        // Closing at 30 m/s 40 m behind a car with no way round: flash it, off the gas.
        Case{"SlowCarWithNoWayRoundIsFlashed",
             5,
             {Car(5, 45.0f, kTraffic), Car(4, 2.0f, kTraffic), Car(6, 0.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             5,
             false,
             false,
             false,
             true},
        // A car just ahead in the next lane: going there passes it at arm's length.
        Case{"PassesCloseForTheNearMiss",
             5,
             {Car(6, 25.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             5,
             true,
             false,
             false,
             false},
        Case{"PrefersOwnHalfOverOncoming",
             4,
             {Car(4, 44.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             5,
             true,
             false,
             false,
             true},
        // Chosen to flash the slow car rather than pass it: stays while there is time to spare,
        // off the gas, and goes round once there is no time to spare.
        Case{"FlashFirstStaysBehind",
             5,
             {Car(5, 60.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             5,
             false,
             false,
             false,
             true,
             true},
        Case{"FlashFirstGivesUpWhenClose",
             5,
             {Car(5, 40.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             4,
             true,
             false,
             false,
             true,
             true},
        // On the oncoming half nobody gives way to a flash.
        Case{"NoFlashOnTheOncomingHalf",
             3,
             {Car(3, 44.0f, kTraffic), Car(2, 0.0f, kTraffic), Car(4, 0.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             3,
             false,
             false,
             false,
             false},
        // Our half is full ahead and the oncoming lane beside is empty: it pays to go there.
        Case{"TakesTheOncomingHalfWhenItPays",
             4,
             {Car(4, 40.0f, kTraffic), Car(5, 0.0f, kTraffic), Car(6, 20.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             3,
             true,
             false,
             false,
             true},
        // The clear lane is two over, and the one between will be hit 1.2 s from now: stay.
        Case{"NeverCrossesALaneAboutToBeHit",
             5,
             {Car(5, 90.0f, kTraffic), Car(6, 40.6f, kTraffic), Car(4, 0.0f, kTraffic)},
             180.0f,
             0.0f,
             {},
             5,
             true,
             false,
             false,
             false},
        // Below the chase speed, 1 s to the car ahead: the police floor keeps the foot down.
        Case{"PoliceFloorHoldsTheGas",
             5,
             {Car(5, 30.0f, kTraffic), Car(4, 0.0f, kTraffic), Car(6, 0.0f, kTraffic)},
             120.0f,
             0.0f,
             Police(),
             5,
             true,
             false,
             false,
             true}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(LaneKeeperTest, HoldsTheArrowThatBringsTheCarToItsLane) {
  using A = overtake::LaneKeeper::Arrow;
  struct Row {
    float x, goal, lateral;
    A arrow;
  } rows[] = {
      {2.0f, 5.8f, 0.0f, A::Right},  // far left of the lane, standing still sideways
      {9.0f, 5.8f, 0.0f, A::Left},
      {2.0f, 5.8f, 5.0f, A::None},  // already moving across at the wanted speed
      {5.6f, 5.8f, 4.0f, A::Left},  // about to overshoot: counter-steer
      {5.8f, 5.8f, 0.2f, A::None},  // on the centre
  };
  for (const Row& r : rows)
    EXPECT_EQ(overtake::LaneKeeper::Steer(r.x, r.goal, r.lateral), r.arrow)
        << r.x << " " << r.lateral;
}

}  // namespace
