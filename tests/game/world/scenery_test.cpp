/*
 * Covers what moves beside the road: the train or bus that comes round again, the windmill, a
 * turning prop, the collectable stars and the showroom road. Each test loads a scene with the
 * script it needs, steps 0.02 s frames and compares the result with a position or rotation worked
 * out by hand. SceneryTest resets the run state and opens the in-memory profile. TrainSpawnTest
 * adds the train scene and StarTest adds physics on top of that, so an override of SetUp has to
 * call the base version first.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/vehicle/chase_camera.h"
#include "game/world/roads_movement.h"
#include "game/world/rotation_script.h"
#include "game/world/star_script.h"
#include "game/world/train_spawn.h"
#include "game/world/windmill_rotation.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

// Angle in degrees between two rotations. The dot product of unit quaternions is the cosine of
// half the angle, so 0.7071 gives 2 × 45 = 90. The absolute value is needed because q and -q are
// the same rotation, and the cap at 1 keeps a rounding error from making acos return NaN.
float Angle(const Quat& a, const Quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class SceneryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::ResetRun();
  }
  testing_support::SceneHarness h{0.02f};
};

// The player drives at 50 units/s; the train or bus runs at its own speed beside the road.
class TrainSpawnTest : public SceneryTest {
 protected:
  void Build(game::objectType type, float speed) {
    h.Load([&](Scene& s) {
      player = &s.CreateObject("Player").transform();
      GameObject& train = s.CreateObject("Train");
      for (int i = 0; i < 3; ++i) {
        auto& part = s.CreateObject("Carriage", &train.transform()).AddComponent<MeshRenderer>();
        // Red, green, red at the start, so a swapped livery reads green, red, green.
        part.material = i == 1 ? green : red;
        parts.push_back(&part);
      }
      auto& spawn = s.CreateObject("TrainSpawn").AddComponent<game::TrainSpawn>();
      spawn.thisObject = type;
      spawn.spawnedObject = &train.transform();
      spawn.reference = player;
      spawn.spawnPositionHeight = 2.0f;
      spawn.speed = speed;
      spawn.trainParts = parts;
      spawn.color01 = red;
      spawn.color02 = green;
      sound = &train.AddComponent<AudioSource>("engine_loop", true, 0.0f);
      spawn.trainSound = sound;
    });
    train = &h.Find("Train")->transform();
  }
  // Moves the player first and then runs the frame, so the spawner sees the player's new place. At
  // 50 units/s and 0.02 s a frame that is 1 unit per frame.
  void Drive(int frames) {
    for (int i = 0; i < frames; ++i) {
      player->Translate({0.0f, 0.0f, 50.0f * h.frameTime()});
      h.Step(1);
    }
  }
  float Gap() const { return train->position().z - player->position().z; }

  MaterialAsset red = MeshRenderer::MakeMaterial({1, 0, 0, 1});
  MaterialAsset green = MeshRenderer::MakeMaterial({0, 1, 0, 1});
  std::vector<MeshRenderer*> parts;
  Transform* player = nullptr;
  Transform* train = nullptr;
  AudioSource* sound = nullptr;
};

TEST_F(TrainSpawnTest, ASlowTrainComesRoundAheadInTheOtherLivery) {
  Build(game::objectType::train, 20.0f);
  h.Step(1);
  EXPECT_NEAR(train->position().z, -100.0f + 20.0f * 0.02f, 1e-4f);  // placed, then one frame
  EXPECT_EQ(train->position().y, 2.0f);
  // The train covers 0.4 units a frame against the player's 1, so it loses 0.6 a frame. From about
  // 100 behind, 100 frames leave it about 160 behind.
  Drive(100);
  EXPECT_TRUE(sound->isPlaying()) << "heard while beside or behind the player";
  EXPECT_GT(sound->volume, 0.3f);
  // 30 units/s slower: it has dropped 300 behind after 200 more units.
  Drive(240);
  // From about 160 behind it reaches 300 behind after some 234 of the 240 frames. The few frames
  // left take 0.6 each off the 800, which is why the gap is a little smaller.
  EXPECT_GT(Gap(), 790.0f) << "put 800 ahead a few frames ago";
  EXPECT_LE(Gap(), 800.0f);
  EXPECT_EQ(train->position().x, 0.0f);
  EXPECT_EQ(train->position().y, 2.0f);
  EXPECT_EQ(parts[0]->material, green);
  EXPECT_EQ(parts[1]->material, red);
  EXPECT_EQ(parts[2]->material, green);
  // Another 200 × 0.6 = 120 units lost, so the train is still well over 600 ahead.
  Drive(200);
  EXPECT_LT(sound->volume, 0.3f) << "quiet while far ahead";
}

TEST_F(TrainSpawnTest, AFastBusComesRoundFromBehindInItsOwnColours) {
  Build(game::objectType::bus, 100.0f);
  Drive(1);
  // 50 units/s faster: more than 1500 ahead after 32 s.
  Drive(1600);
  // The bus gains 1 unit a frame, so 1600 frames take it from about 100 behind to the limit of
  // 1500 ahead. Then it is put back to about 100 behind the player.
  EXPECT_LT(Gap(), 0.0f);
  EXPECT_GT(Gap(), -101.0f);
  EXPECT_EQ(parts[0]->material, red);
  EXPECT_EQ(parts[1]->material, green);
}

TEST_F(SceneryTest, WindmillTurnsThreeDegreesAFrameAtItsTilt) {
  h.Load([](Scene& s) {
    s.CreateObject("Windmill").AddComponent<game::WindmillRotation>();
    s.CreateObject("Expected");
  });
  auto* mill = h.FindComponent<game::WindmillRotation>("Windmill");
  Transform& t = mill->transform();
  h.Step(1);
  // The starting angle is random, so it is worked out from the first frame and the later checks
  // are made relative to it.
  float start = mill->angle() - 3.0f;  // Start, then the first frame's turn
  EXPECT_GE(start, 0.0f);
  EXPECT_LE(start, 359.0f);
  EXPECT_EQ(start, std::floor(start)) << "a whole number of degrees";
  h.Step(199);
  Transform& expected = h.Find("Expected")->transform();
  // 200 frames of 3 degrees are 600 in all. The sum need not be wrapped, because rotations are
  // compared and not numbers: a start of 100 gives 700, the same pose as 340.
  expected.SetLocalEulerAngles({0.0f, 25.0f, start + 600.0f});
  EXPECT_LT(Angle(t.localRotation(), expected.localRotation()), 0.01f);
  EXPECT_GE(mill->angle(), 0.0f);
  EXPECT_LT(mill->angle(), 360.0f);
}

TEST_F(SceneryTest, APropTurnsAboutItsOwnUpAxis) {
  h.Load([](Scene& s) {
    GameObject& o = s.CreateObject("Sign");
    // On its side the prop's up axis differs from the world's, so a turn about the world's up axis
    // would move `up` and fail the test.
    o.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // lying on its side
    o.AddComponent<game::RotationScript>().speed = 2.0f;
    s.CreateObject("Expected").transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  });
  Transform& t = h.Find("Sign")->transform();
  Transform& expected = h.Find("Expected")->transform();
  Vec3 up = t.up();
  // 45 frames at 2 degrees each make the quarter turn of 90 degrees.
  h.Step(45);
  EXPECT_LT(glm::length(t.up() - up), 1e-4f) << "it turns about its own up axis";
  expected.Rotate({0.0f, 90.0f, 0.0f});
  EXPECT_LT(Angle(t.rotation(), expected.rotation()), 0.01f);
  // The other up-axis check would also hold for a prop that stands still. After a quarter turn the
  // forward directions are about 1.41 apart, well over 1.
  EXPECT_GT(glm::length(t.forward() - Vec3(0, 0, 1)), 1.0f) << "a quarter turn";
}

class StarTest : public SceneryTest {
 protected:
  void SetUp() override {
    SceneryTest::SetUp();
    h.engine().AddSystem(&physics);
  }
  void Build(bool withPlayer) {
    h.Load([&](Scene& s) {
      GameObject& star = s.CreateObject("Star");
      star.transform().SetPosition({2.2f, 1.0f, 20.0f});
      star.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.0f)).SetTrigger(true);
      auto& script = star.AddComponent<game::StarScript>();
      script.starSound = &star.AddComponent<AudioSource>("coin");
      if (withPlayer) {
        GameObject& car = s.CreateObject("Car");
        car.SetTag("Player");
        car.transform().SetPosition({2.2f, 1.0f, 18.0f});
        car.AddComponent<Rigidbody>().SetKinematic(true);
        // Body and cabin: two colliders tagged "Player" pass through the star together.
        car.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.0f, 4.4f));
        GameObject& cabin = s.CreateObject("Cabin", &car.transform());
        cabin.SetTag("Player");
        cabin.AddComponent<BoxCollider>(Vec3(0.0f, 0.5f, 0.0f), Vec3(1.4f, 0.8f, 2.0f));
      }
    });
  }
  PhysicsWorld physics;
};

TEST_F(StarTest, AStarDriftsTowardsThePlayer) {
  Build(false);
  h.Step(50);
  // 50 frames are 1 s, in which the star goes from z 20 to z 10, or 0.2 a frame.
  EXPECT_NEAR(h.Find("Star")->transform().position().z, 10.0f, 1e-3f);
  EXPECT_EQ(game::TheRun().challenges.starsCollected, 0);
}

TEST_F(StarTest, DrivingThroughCountsOnceAndTheStarGoesASecondLater) {
  Build(true);
  // The body reaches to z 20.2 and touches the star at once. The cabin ends at z 19, and the
  // star's near face is at 18.5 after five frames, so both colliders have met it and the count
  // must still be 1.
  h.Step(5);
  EXPECT_EQ(game::TheRun().challenges.starsCollected, 1);
  GameObject* star = h.Find("Star");
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->GetComponent<AudioSource>()->isPlaying());
  // 45 frames or 0.9 s after the start the star is still there. The next 20 frames take it to 1.3
  // s, past its removal.
  h.Step(40);
  EXPECT_NE(h.Find("Star"), nullptr) << "still there for the sound";
  h.Step(20);
  // Looked up by name again, because the earlier pointer is no longer valid once the star is
  // destroyed.
  EXPECT_EQ(h.Find("Star"), nullptr);
  EXPECT_EQ(game::TheRun().challenges.starsCollected, 1);
}

// Uses StarTest for its physics system; no star is built here.
TEST_F(StarTest, TheShowroomRoadRunsBackAtAQuarterOfTheCarsSpeed) {
  game::TheRun().camera.speed = 0.5f;
  h.Load([](Scene& s) {
    s.CreateObject("Road").AddComponent<game::RoadsMovement>();
    GameObject& car = s.CreateObject("Car");
    car.SetTag("Player");
    auto& body = car.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    car.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.0f, 4.4f));
    car.AddComponent<VehicleController>();
  });
  h.Find("Car")->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 10.0f});  // 36 km/h
  h.Step(1);
  // Measured after the first frame, so that anything done at the start stays out of the distance.
  float z = h.Find("Road")->transform().position().z;
  h.Step(50);
  // 36 × 0.25 × 1 s × 0.5
  EXPECT_NEAR(h.Find("Road")->transform().position().z - z, -4.5f, 0.05f);
}

}  // namespace
