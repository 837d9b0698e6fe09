/*
 * Places a chase camera behind a motionless car and checks where it stands, turns and shakes in
 * each phase of a run. The phase comes from shared flags in TheRun(): with none set the camera
 * holds its start shot, cameraStart and gameStarted together begin the chase, and gameOver begins
 * a short glide. Controls, the chosen view and stored settings are changed between steps, and
 * their effect is read from the camera after the next frames. Since the car does not move, a
 * change in position comes from the camera alone.
 */
#include "game/vehicle/chase_camera.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::ChaseCamera;
using game::GameplayHandler;
using game::MyInputManager;
using game::TheRun;

namespace {

class ChaseCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    h.Load([&](Scene& s) {
      car = &s.CreateObject("Car");
      // The expected positions below start from here. The anchors hang one unit behind the car at
      // heights 1, 2 and 3, so in the world they stand at x 5 and z 99.
      car->transform().SetPosition({5, 0, 100});
      const char* tags[] = {"Camera", "Camera02", "Camera03"};
      for (int i = 0; i < 3; ++i) {
        GameObject& a = s.CreateObject(tags[i], &car->transform());
        // The tag and the name are the same text.
        a.SetTag(tags[i]);
        a.transform().SetLocalPosition({0, 1.0f + i, -1.0f});
      }
      GameObject& rig = s.CreateObject("Rig");
      // The lens is a child of the rig, so the shake can move it locally while the rig keeps
      // following the car.
      GameObject& lens = s.CreateObject("Lens", &rig.transform());
      cam = &rig.AddComponent<ChaseCamera>();
      cam->childObject = &lens.transform();
    });
    h.Step(4);  // one anchor found per frame
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::ResetRun();
  }
  testing_support::SceneHarness h{0.02f};
  GameObject* car = nullptr;
  ChaseCamera* cam = nullptr;
};

// Measured from the first anchor at (5, 1, 99), the shot is offset by (5, 2, 8), which gives (10,
// 3, 107).
TEST_F(ChaseCameraTest, StartShotLooksBackAtTheCarFromInFront) {
  ASSERT_NE(cam->target, nullptr);
  Vec3 p = cam->transform().position();
  EXPECT_NEAR(p.x, 10.0f, 1e-4f);
  EXPECT_NEAR(p.y, 3.0f, 1e-4f);
  EXPECT_NEAR(p.z, 107.0f, 1e-4f);  // the chase anchor sits a metre behind the car's origin
}

// The distance rests at 5, goes to 4 under braking and to 6 under boost. The long waits let it
// settle from one value to the next.
TEST_F(ChaseCameraTest, BrakingPullsInAndBoostingPushesOutSmoothly) {
  TheRun().gameplay.cameraStart = TheRun().gameplay.gameStarted = true;
  h.StepSeconds(3.0);
  EXPECT_NEAR(cam->distance, 5.0f, 0.05f);
  TheRun().controls.brakeButtonbool = true;
  h.Step(1);
  // Two per second over a frame of 0.02 s, across a gap of 1, moves it by 0.04 to about 4.96; a
  // jump straight to 4 would fail.
  EXPECT_NEAR(cam->distance, 5.0f - 1.0f * 0.02f * 2.0f, 0.02f) << "rate 2 per second";
  h.StepSeconds(4.0);
  EXPECT_NEAR(cam->distance, 4.0f, 0.01f);
  TheRun().controls.brakeButtonbool = false;
  TheRun().controls.nos = true;
  h.StepSeconds(4.0);
  EXPECT_NEAR(cam->distance, 6.0f, 0.01f);
  // Behind the car, at the anchor's height plus 1.5.
  EXPECT_LT(cam->transform().position().z, car->transform().position().z);
  EXPECT_NEAR(cam->transform().position().y, 2.5f, 0.05f);
}

TEST_F(ChaseCameraTest, TheViewsCycleAndTheHighViewSitsAbove) {
  TheRun().gameplay.cameraStart = TheRun().gameplay.gameStarted = true;
  // View 2 uses the third anchor, at height 3 and z 99, and stands 6 above it and 10 behind.
  TheRun().camera.cameraCounter = 2;
  h.Step();
  EXPECT_NEAR(cam->transform().position().y, 3.0f + 6.0f, 1e-4f);
  EXPECT_NEAR(cam->transform().position().z, 99.0f - 10.0f, 1e-4f);
  // Wraps from 2 back to 0, so the target must be the first anchor again.
  TheRun().camera.cameraCounter = (TheRun().camera.cameraCounter + 1) % 3;
  h.Step();
  EXPECT_EQ(cam->target->gameObject().name(), "Camera");
}

TEST_F(ChaseCameraTest, TheHorizonRollsOnlyWhenTheSettingIsOn) {
  TheRun().gameplay.cameraStart = TheRun().gameplay.gameStarted = true;
  game::ProfileStore::WriteInt("HorizonTilt", 1);
  TheRun().controls.steerInput = 1.0f;
  h.StepSeconds(5.0);
  EXPECT_NEAR(cam->rotationZ, 20.0f, 0.1f);
  float rolled = cam->rotationZ;
  // The setting is changed in the middle of the run, so the camera has to notice it without a
  // restart. Steering the other way would pull the roll away from 20 if it were still followed.
  game::ProfileStore::WriteInt("HorizonTilt", 0);
  TheRun().controls.steerInput = -1.0f;
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(cam->rotationZ, rolled) << "the roll stays at its last value";
}

// Once the run is over the camera travels on by its own speed, which has to reach exactly 0 after
// one second; the position is then compared across a further second.
TEST_F(ChaseCameraTest, AfterTheRunTheCameraGlidesForASecondAndStops) {
  TheRun().gameplay.cameraStart = TheRun().gameplay.gameStarted = true;
  h.Step(10);
  TheRun().gameplay.gameOver = true;
  float z0 = cam->transform().position().z;
  h.StepSeconds(1.0);
  float z1 = cam->transform().position().z;
  EXPECT_GT(z1, z0 + 10.0f);
  EXPECT_FLOAT_EQ(TheRun().camera.speed, 0.0f);
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(cam->transform().position().z, z1);
}

TEST_F(ChaseCameraTest, ACrashJoltsTheLensAndTheGlideKeepsTheWreckInSight) {
  TheRun().gameplay.cameraStart = TheRun().gameplay.gameStarted = true;
  h.Step(10);
  EXPECT_EQ(cam->childObject->localPosition(), Vec3(0.0f)) << "steady before the crash";
  game::TheRun().player.collisionOccured = true;
  TheRun().gameplay.gameOver = true;
  // Keeps the largest offset over ten frames, because a shaking lens may pass close to its centre
  // in a single frame.
  float thrown = 0.0f;
  for (int i = 0; i < 10; ++i) {
    h.Step();
    thrown = std::max(thrown, glm::length(cam->childObject->localPosition()));
  }
  EXPECT_GT(thrown, 0.1f) << "the crash shakes the picture";
  h.StepSeconds(1.5);
  EXPECT_LT(glm::length(cam->childObject->localPosition()), 1e-3f) << "and only for a moment";
  // The glide carried the camera past the car: it has turned to look back at the wreck.
  Vec3 toWreck = glm::normalize(car->transform().position() - cam->transform().position());
  // For two unit vectors a dot product above 0.9 means less than about 26 degrees apart, so the
  // wreck is near the middle of the view.
  EXPECT_GT(glm::dot(cam->transform().forward(), toWreck), 0.9f);
  game::TheRun().player.collisionOccured = false;
}

}  // namespace

// Reduce motion keeps the picture still: no roll with the steering, no jolt at a crash.
TEST_F(ChaseCameraTest, ReduceMotionKeepsTheHorizonLevelAndThePictureStill) {
  TheRun().gameplay.cameraStart = TheRun().gameplay.gameStarted = true;
  // The tilt is switched on as well, to show that reduced motion wins over it. Both the roll value
  // and the lens's own angle are checked.
  game::ProfileStore::WriteInt("HorizonTilt", 1);
  game::ProfileStore::WriteInt("ReduceMotion", 1);
  TheRun().controls.steerInput = 1.0f;
  h.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(cam->rotationZ, 0.0f);
  EXPECT_NEAR(cam->childObject->localEulerAngles().z, 0.0f, 1e-4f);
  game::TheRun().player.collisionOccured = true;
  TheRun().gameplay.gameOver = true;
  for (int i = 0; i < 10; ++i) {
    h.Step();
    // Compared exactly and in each frame, as even one small jolt would break the promise of a
    // still picture.
    EXPECT_EQ(cam->childObject->localPosition(), Vec3(0.0f)) << "frame " << i;
  }
  game::TheRun().player.collisionOccured = false;
}

TEST_F(ChaseCameraTest, TheLensTakesThePlayersFieldOfViewInEveryView) {
  // Added after the scene has started, so the camera script has to pick the lens up while running.
  auto& lens = cam->childObject->gameObject().AddComponent<Camera>();
  TheRun().gameplay.cameraStart = TheRun().gameplay.gameStarted = true;
  h.Step();
  EXPECT_FLOAT_EQ(lens.fieldOfView, 60.0f) << "the default";
  // Written during the run; the loop then checks that each of the three views uses it instead of
  // the default 60.
  game::ProfileStore::WriteInt("FieldOfView", 80);
  for (int view : {0, 1, 2}) {
    TheRun().camera.cameraCounter = view;
    h.Step(2);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 80.0f) << "view " << view;
  }
}
