/*
 * Checks a pickup through the running engine: the player's car collects it by touch, it gives its
 * effect once and jumps ahead along the road, and it also jumps ahead when the camera has passed
 * it. Each test builds a small scene, steps the engine a counted number of frames and then reads
 * the shared run state, the pickup's position and a popup counter. The run state and the dashboard
 * hook outlive a scene, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"
#include "game/world/pickup_object.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::MyInputManager;
using game::ObjectType;
using game::PickupObject;
using game::PlayerHandler;
using game::TheRun;

namespace {

constexpr float kStartZ = 50.0f;
const std::vector<float> kLanes = {-5.8f, 2.2f, 9.4f};

class PickupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    // The hook is static and the lambda captures this fixture, so TearDown has to clear it.
    // Otherwise a coin collected in a later test would call into a destroyed fixture.
    PickupObject::dashboardBonusCoin = [this] { ++popups; };
    h.engine().AddSystem(&physics);
  }
  void TearDown() override {
    PickupObject::dashboardBonusCoin = nullptr;
    game::ProfileStore::Close();
    game::ResetRun();
  }
  // One pickup at z 50 in a single lane, a camera at `cameraZ` and, if wanted, the player's
  // car standing where the pickup appears.
  void Build(ObjectType type, bool withPlayer, float cameraZ = 0.0f,
             std::vector<float> lanes = {2.2f}) {
    h.Load([&](Scene& s) {
      s.CreateObject("Camera").AddComponent<Camera>();
      s.Find("Camera")->transform().SetPosition({0.0f, 3.0f, cameraZ});
      GameObject& o = s.CreateObject("Pickup");
      o.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.5f)).SetTrigger(true);
      pickup = &o.AddComponent<PickupObject>();
      pickup->thisobject = type;
      // Equal ends take the chance out of the starting z: the pickup appears at exactly 50.
      pickup->startRange01 = pickup->startRange02 = kStartZ;
      pickup->realignRange01 = 200.0f;
      pickup->realignRange02 = 300.0f;
      pickup->lanes = lanes;
      sound = &o.AddComponent<AudioSource>("coin");
      pickup->PickUpSound = sound;
      if (withPlayer) {
        GameObject& car = s.CreateObject("Car");
        car.SetTag("Player");
        car.transform().SetPosition({2.2f, 1.0f, kStartZ});
        // A kinematic body neither falls nor gets pushed away, so the car stays on the spot where
        // the pickup appears.
        car.AddComponent<Rigidbody>().SetKinematic(true);
        car.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.4f));
      }
    });
  }
  float Z() const { return pickup->transform().position().z; }

  testing_support::SceneHarness h{0.02f};
  PhysicsWorld physics;
  PickupObject* pickup = nullptr;
  AudioSource* sound = nullptr;
  int popups = 0;
};

TEST_F(PickupTest, EachKindGivesItsEffectOnceAndMovesAhead) {
  struct Case {
    ObjectType type;
    float nosBefore, slowmoBefore;
    float nosAfter, slowmoAfter;
    int coins;
  } cases[] = {
      {ObjectType::nos, 0.5f, 0.3f, 1.0f, 0.3f, 0},  // a refill tops up, never past full
      {ObjectType::nos, 0.0f, 0.3f, 1.0f, 0.3f, 0},
      {ObjectType::slowmo, 0.5f, 0.25f, 0.5f, 1.0f, 0},
      {ObjectType::coin, 0.5f, 0.3f, 0.5f, 0.3f, 1},
      {ObjectType::sheild, 0.5f, 0.3f, 0.5f, 0.3f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // SetUp runs once for the whole table, so the counts of the previous case are cleared by hand.
    TheRun().player.bonusCoinsCounter = 0;
    popups = 0;
    TheRun().controls.nosInput = c.nosBefore;
    TheRun().controls.slowmoInput = c.slowmoBefore;
    Build(c.type, true);
    h.Step(10);
    EXPECT_FLOAT_EQ(TheRun().controls.nosInput, c.nosAfter);
    EXPECT_FLOAT_EQ(TheRun().controls.slowmoInput, c.slowmoAfter);
    EXPECT_EQ(TheRun().player.bonusCoinsCounter, c.coins);
    EXPECT_EQ(popups, c.coins) << "the dashboard pops up every bonus coin";
    // The jump is measured from the pickup's own z and not from the camera at 0: 50 plus 200 to
    // 300 gives 250 to 350.
    EXPECT_GE(Z(), kStartZ + 200.0f);
    EXPECT_LE(Z(), kStartZ + 300.0f);
    EXPECT_TRUE(sound->isPlaying());
  }
}

TEST_F(PickupTest, OnlyThePlayerCollects) {
  Build(ObjectType::coin, true);
  // The tag changes before the first step, so the car touches the pickup as an ordinary object. An
  // unchanged z shows that the touch did not move the pickup either.
  h.Find("Car")->SetTag("Untagged");
  h.Step(10);
  EXPECT_EQ(TheRun().player.bonusCoinsCounter, 0);
  EXPECT_FLOAT_EQ(Z(), kStartZ);
}

TEST_F(PickupTest, APassedPickupMovesAheadIntoALane) {
  Build(ObjectType::coin, false, 0.0f, kLanes);
  h.Step(3);
  EXPECT_FLOAT_EQ(Z(), kStartZ) << "the camera has not passed it yet";
  EXPECT_FLOAT_EQ(pickup->transform().position().y, 1.0f);
  Transform& camera = h.Find("Camera")->transform();
  float previous = Z();
  for (int pass = 0; pass < 5; ++pass) {
    // Half a unit beyond the pickup's last z counts as passed, and a single frame has to be enough
    // to move it on.
    camera.SetPosition({0.0f, 3.0f, previous + 0.5f});
    h.Step(1);
    EXPECT_GE(Z() - previous, 200.0f);
    EXPECT_LE(Z() - previous, 300.0f);
    EXPECT_FLOAT_EQ(pickup->reference, previous + 0.5f);
    float x = pickup->transform().position().x;
    // The exact float comparison works because the pickup takes over one of the lane values
    // unchanged.
    EXPECT_TRUE(std::find(kLanes.begin(), kLanes.end(), x) != kLanes.end()) << x;
    previous = Z();
  }
  EXPECT_EQ(TheRun().player.bonusCoinsCounter, 0) << "passing is not collecting";
}

}  // namespace
