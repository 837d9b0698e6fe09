#include "game/world/traffic_pooling.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/core/run_state.h"
#include "game/world/traffic_car.h"
#include "tests/game/world/traffic_test_scene.h"

namespace {

using namespace engine;
using game::GameplayHandler;
using game::ProfileStore;
using game::TheRun;
using game::TrafficCar;
using game::TrafficPooling;
using traffic_test::kLanes;

class TrafficPoolingTest : public traffic_test::TrafficTest {
 protected:
  // Eleven kinds named Kind0..Kind10, `copies` of each as the scene sets them.
  void LoadPool(int copies = 2, int kinds = 11) {
    h.Load([&, copies, kinds](Scene& s) {
      camera = &AddCamera(s);
      pool = &AddPool(s);
      for (int k = 0; k < kinds; ++k) {
        std::string name = "Kind" + std::to_string(k);
        pool->trafficCars.push_back(
            {[name](Scene& scene) -> GameObject& { return traffic_test::BuildCar(scene, name); },
             copies});
      }
    });
    h.Step();
  }
  std::map<std::string, int> CountByKind() const {
    std::map<std::string, int> counts;
    for (TrafficCar* car : pool->_trafficCars) ++counts[car->gameObject().name()];
    return counts;
  }
  int ActiveCars() const {
    int n = 0;
    for (TrafficCar* car : pool->_trafficCars) n += car->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  Transform* camera = nullptr;
  TrafficPooling* pool = nullptr;
};

TEST_F(TrafficPoolingTest, DifficultySetsTheCopiesOfKindsFourEightNineAndTen) {
  struct Case {
    int difficulty;  // -1: never written
    int adjusted;    // copies of kinds 4, 8, 9, 10
  };
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{-1, 1}, Case{7, 2}}) {
    SCOPED_TRACE(c.difficulty);
    ProfileStore::OpenInMemory();
    if (c.difficulty >= 0) ProfileStore::WriteInt("Difficulty", c.difficulty);
    ProfileStore::WriteInt("GameMode", 1);
    LoadPool(2);
    auto counts = CountByKind();
    for (int k = 0; k < 11; ++k) {
      bool adjusted = k == 4 || k == 8 || k == 9 || k == 10;
      EXPECT_EQ(counts["Kind" + std::to_string(k)], adjusted ? c.adjusted : 2) << "kind " << k;
    }
  }
}

TEST_F(TrafficPoolingTest, RacingCreatesNoCars) {
  ProfileStore::WriteInt("GameMode", 4);
  LoadPool(2);
  EXPECT_TRUE(pool->_trafficCars.empty());
  EXPECT_EQ(h.scene().Find("Kind0", true), nullptr);
}

TEST_F(TrafficPoolingTest, CarsAreCreatedInactiveAndStayHiddenUntilTheRunStarts) {
  ProfileStore::WriteInt("GameMode", 1);
  LoadPool(2);
  ASSERT_EQ(pool->_trafficCars.size(), 4u * 1 + 7u * 2);
  EXPECT_EQ(pool->reference, camera);
  h.Step(50);
  EXPECT_EQ(ActiveCars(), 0);
  for (TrafficCar* car : pool->_trafficCars) {
    // Created whole: the creation steps ran even though the car went straight to the pool.
    ASSERT_NE(car->triggerCollider, nullptr);
    EXPECT_FLOAT_EQ(car->transform().position().z, -1000.0f);
  }
  TheRun().gameplay.gameStarted = true;
  h.Step();
  EXPECT_GT(ActiveCars(), 0);
}

TEST_F(TrafficPoolingTest, PlacesCarsInALane450To499AheadFacingByRoadHalf) {
  ProfileStore::WriteInt("GameMode", 1);
  LoadPool(2);
  camera->SetPosition({5.8f, 3.0f, 1234.0f});
  TheRun().gameplay.gameStarted = true;
  h.Step();
  std::set<int> halves;
  for (TrafficCar* car : pool->_trafficCars) {
    // Cars that clipped were placed too and wait, switched off, at their spot.
    Vec3 p = car->transform().position();
    EXPECT_GE(p.z, 1234.0f + 450.0f - 1.0f);  // allows for one step of driving
    EXPECT_LE(p.z, 1234.0f + 499.0f + 1.0f);
    ASSERT_GE(car->currentLine, 0);
    ASSERT_LT(car->currentLine, 6);
    EXPECT_NEAR(p.x, kLanes[car->currentLine], 0.05f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    Vec3 forward = car->transform().forward();
    if (p.x <= 0.0f) {
      EXPECT_NEAR(forward.z, -1.0f, 1e-4f) << "oncoming traffic faces the player";
    } else {
      EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
    }
    halves.insert(p.x <= 0.0f ? 0 : 1);
  }
  EXPECT_EQ(halves.size(), 2u) << "both halves of the road get traffic";
}

// With the opening spread set, the run's first placement lays the pool along the whole stretch
// from that distance out to 499, so cars are in sight at once; later placements are as ever.
TEST_F(TrafficPoolingTest, TheOpeningSpreadsTheFirstCarsAlongTheRoadAhead) {
  ProfileStore::WriteInt("GameMode", 1);
  LoadPool(2);
  pool->openingNearest = 100.0f;
  camera->SetPosition({5.8f, 3.0f, 1234.0f});
  TheRun().gameplay.gameStarted = true;
  h.Step();
  int nearHalf = 0, farHalf = 0, inSight = 0;
  for (TrafficCar* car : pool->_trafficCars) {
    float ahead = car->transform().position().z - 1234.0f;
    EXPECT_GE(ahead, 100.0f - 1.0f);
    EXPECT_LE(ahead, 499.0f + 1.0f);
    (ahead < 300.0f ? nearHalf : farHalf) += 1;
    inSight += car->gameObject().activeSelf() && ahead < 250.0f ? 1 : 0;
  }
  EXPECT_GT(nearHalf, 4) << "spread along the stretch, not bunched at its end";
  EXPECT_GT(farHalf, 4);
  EXPECT_GT(inSight, 2) << "cars within sight from the first frame";
  // A car that falls behind later is placed 450..499 ahead again.
  TrafficCar& car = *pool->_trafficCars.front();
  car.gameObject().SetActive(true);
  car.transform().SetPosition({kLanes[4], 0.0f, 1234.0f - 20.0f});
  h.Step();
  float ahead = car.transform().position().z - 1234.0f;
  EXPECT_GE(ahead, 449.0f);
  EXPECT_LE(ahead, 500.0f);
}

TEST_F(TrafficPoolingTest, ReplacesCarsMoreThan15BehindOrMoreThan500Ahead) {
  ProfileStore::WriteInt("GameMode", 1);
  LoadPool(1, 1);
  TheRun().gameplay.gameStarted = true;
  h.Step();
  TrafficCar& car = *pool->_trafficCars.front();
  ASSERT_TRUE(car.gameObject().activeSelf());
  struct Case {
    float carAheadOfCamera;
    bool replaced;
  };
  for (Case c :
       {Case{-14.5f, false}, Case{-15.5f, true}, Case{499.5f, false}, Case{500.5f, true}}) {
    SCOPED_TRACE(c.carAheadOfCamera);
    const float cameraZ = 10000.0f;
    camera->SetPosition({0.0f, 3.0f, cameraZ});
    car.transform().SetPosition({kLanes[4], 0.0f, cameraZ + c.carAheadOfCamera});
    // A car mid-drive: its protection against placement bumps has long run out.
    car.spawnProtection = 5.0f;
    car.gameObject().GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 0.0f});
    h.Step();
    float ahead = car.transform().position().z - cameraZ;
    if (c.replaced) {
      EXPECT_GE(ahead, 450.0f);
      EXPECT_LE(ahead, 499.0f);
      EXPECT_LT(car.spawnProtection, 0.05f) << "told OnReAligned";
    } else {
      EXPECT_NEAR(ahead, c.carAheadOfCamera, 0.5f);
    }
  }
}

TEST_F(TrafficPoolingTest, CheckIfClippingComparesLookAheadVolumesOfActiveCars) {
  ProfileStore::WriteInt("GameMode", 1);
  LoadPool(2, 1);
  TrafficCar& first = *pool->_trafficCars[0];
  TrafficCar& placed = *pool->_trafficCars[1];
  // Volumes reach from 1.7 behind a car's centre to 72.7 ahead of it, 1.1 wide, so two cars of
  // one lane overlap while their centres are at most 74.4 apart.
  struct Case {
    int placedLane;
    float placedAhead;
    bool otherActive;
    bool clips;
  };
  const Case cases[] = {
      {4, 20.0f, true, true},   {4, 74.0f, true, true},   {4, 75.0f, true, false},
      {4, -74.0f, true, true},  {4, -75.0f, true, false}, {3, 10.0f, true, false},
      {4, 20.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.placedLane << " " << c.placedAhead << " " << c.otherActive);
    PlaceAt(first, 4, 600.0f);
    first.gameObject().SetActive(c.otherActive);
    PlaceAt(placed, c.placedLane, 600.0f + c.placedAhead);
    EXPECT_EQ(pool->CheckIfClipping(*placed.triggerCollider), c.clips);
  }
}

TEST_F(TrafficPoolingTest, AClippingPlacementWaitsSwitchedOffUntilTheCameraPassesItsSpot) {
  ProfileStore::WriteInt("GameMode", 1);
  LoadPool(2, 1);
  // One lane only: the second car placed within 49 of the first always clips.
  pool->lines.resize(1);
  pool->lines[0]->SetPosition({kLanes[4], 0.0f, 0.0f});
  TheRun().gameplay.gameStarted = true;
  h.Step();
  TrafficCar& first = *pool->_trafficCars[0];
  TrafficCar& second = *pool->_trafficCars[1];
  EXPECT_TRUE(first.gameObject().activeSelf());
  ASSERT_FALSE(second.gameObject().activeSelf());
  const float spot = second.transform().position().z;
  EXPECT_GE(spot, 450.0f);
  EXPECT_LE(spot, 499.0f);
  // Nothing happens to it until the camera is more than 15 past the spot.
  camera->SetPosition({0.0f, 3.0f, spot + 14.0f});
  h.Step();
  EXPECT_FALSE(second.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(second.transform().position().z, spot);
  // Then it is placed again, well clear of the first car by now.
  first.transform().SetPosition({kLanes[4], 0.0f, spot + 300.0f});
  camera->SetPosition({0.0f, 3.0f, spot + 16.0f});
  h.Step();
  EXPECT_TRUE(second.gameObject().activeSelf());
  EXPECT_GE(second.transform().position().z, spot + 16.0f + 450.0f);
}

}  // namespace
