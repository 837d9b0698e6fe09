/*
 * Checks how a traffic car is put back on the road ahead of the player, and which collisions end
 * that. The fixture places the player's car at z 1000 and a dynamic traffic car at z 900. A helper
 * then makes another object collide with the traffic car, restores the positions and calls
 * Realign. The resulting z tells the outcome: 1480 means that the car was moved, 900 that it was
 * left alone.
 */
#include "game/world/traffic_car_inner.h"

#include <gtest/gtest.h>

#include "tests/game/world/traffic_test_scene.h"

namespace {

using namespace engine;
using game::TrafficCarInner;

class TrafficCarInnerTest : public traffic_test::TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    h.Load([&](Scene& s) {
      player = &Block(s, "PlayerCar", {5.8f, 0.0f, 1000.0f}, traffic_test::kPlayerLayer, "Player");
      car =
          &Block(s, "Traffic", {2.2f, 0.0f, 900.0f}, traffic_test::kTrafficLayer, "Untagged", true);
      inner = &car->AddComponent<TrafficCarInner>();
    });
    // One frame lets the script start and find the player before a test uses it.
    h.Step();
  }
  static GameObject& Block(Scene& s, const char* name, Vec3 at, int layer, const char* tag,
                           bool dynamic = false) {
    GameObject& o = s.CreateObject(name);
    o.SetLayer(layer);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    auto& body = o.AddComponent<Rigidbody>();
    body.SetKinematic(!dynamic);
    body.SetUseGravity(false);
    o.AddComponent<BoxCollider>(Vec3(0.0f, 0.9f, 0.0f), Vec3(1.8f, 1.2f, 4.4f));
    return o;
  }
  // Runs `other` into the traffic car and returns where Realign puts the car afterwards.
  Vec3 HitThenRealign(GameObject& other) {
    const Vec3 home = other.transform().position();
    // Both boxes are 4.4 long, so centres 3 apart overlap by 1.4 and are sure to touch.
    other.transform().SetPosition(car->transform().position() + Vec3(0.0f, 0.0f, 3.0f));
    h.Step(2);
    // Realign measures from the player, so a player left at the point of the hit, near z 903,
    // would give about 1383 instead of 1480.
    other.transform().SetPosition(home);
    h.Step();
    car->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f));
    // The push may have moved the car, so its place is restored and 900 can only mean that Realign
    // did nothing.
    car->transform().SetPosition({2.2f, 0.0f, 900.0f});
    inner->Realign();
    return car->transform().position();
  }
  GameObject* player = nullptr;
  GameObject* car = nullptr;
  TrafficCarInner* inner = nullptr;
};

TEST_F(TrafficCarInnerTest, RealignPutsTheCar480AheadOfThePlayerInItsOwnLane) {
  EXPECT_EQ(inner->thisPlayerHandler, player);
  inner->Realign();
  EXPECT_EQ(car->transform().position(), Vec3(2.2f, 0.0f, 1480.0f));
}

TEST_F(TrafficCarInnerTest, BumpingThePlayerKeepsItButAnyOtherHitDropsIt) {
  // This order matters: a hit by another car switches the script off, so the harmless bump has to
  // come first.
  EXPECT_FLOAT_EQ(HitThenRealign(*player).z, 1480.0f) << "the player car does not count";
  GameObject& other = Block(h.scene(), "OtherTraffic", {-50.0f, 0.0f, 0.0f},
                            traffic_test::kTrafficLayer, "Untagged");
  h.Step();
  EXPECT_FLOAT_EQ(HitThenRealign(other).z, 900.0f) << "after hitting another car it stays put";
  EXPECT_FALSE(inner->enabled());
}

TEST_F(TrafficCarInnerTest, APlayerTagOffThePlayerLayerIsNotThePlayer) {
  // The tag alone is not enough. This object sits on the traffic layer, so hitting it counts like
  // hitting another car.
  GameObject& impostor =
      Block(h.scene(), "Tagged", {-50.0f, 0.0f, 0.0f}, traffic_test::kTrafficLayer, "Player");
  h.Step();
  EXPECT_FLOAT_EQ(HitThenRealign(impostor).z, 900.0f);
}

}  // namespace
