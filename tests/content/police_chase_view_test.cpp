// The police of a chase, on the player's tail, are in the picture of every chase-camera view.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody.h"
#include "game/core/run_state.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/game_scene_test.h"

namespace {

using engine::Vec3;

// Whether a world point is inside the camera's picture at this aspect (width / height).
bool InPicture(const engine::Camera& camera, const Vec3& point, float aspect) {
  const engine::Transform& eye = camera.transform();
  Vec3 local = glm::inverse(eye.rotation()) * (point - eye.position());
  if (local.z <= camera.nearClipPlane || local.z >= camera.farClipPlane) return false;
  const float up = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  return std::abs(local.y / local.z) < up && std::abs(local.x / local.z) < up * aspect;
}

class PoliceChaseViewTest : public testing_support::GameSceneTest {};

TEST_F(PoliceChaseViewTest, ThePoliceOnTheTailAreInEveryView) {
  game::ProfileStore::WriteInt("GameMode", 3);
  game::ProfileStore::WriteInt("GameplayTutorial", 1);
  h.engine().LoadSceneNow(3);
  h.StepSeconds(5.0);
  ASSERT_TRUE(game::TheRun().gameplay.gameStarted);
  engine::GameObject* police = h.Find("PoliceCars");
  ASSERT_NE(police, nullptr);
  auto* body = h.Find("PlayerCar")->GetComponent<engine::Rigidbody>();
  const char* cars[] = {"PoliceCarLeft", "PoliceCarRight"};
  for (int view = 0; view < 3; ++view) {
    SCOPED_TRACE("view " + std::to_string(view));
    game::TheRun().camera.cameraCounter = view;
    // A slow car has the police on its tail; across their sway the two stay in the picture.
    for (int sample = 0; sample < 6; ++sample) {
      // Slow enough to be caught up with, never long enough to be busted.
      body->SetVelocity({0.0f, 0.0f, 20.0f});
      game::TheRun().dashboard.fillAmount = 0.0f;
      h.StepSeconds(0.5);
      ASSERT_TRUE(police->activeInHierarchy()) << "on the tail";
      const engine::Camera* camera = engine::Camera::main();
      ASSERT_NE(camera, nullptr);
      for (const char* name : cars) {
        Vec3 body = h.Find(name)->transform().position() + Vec3(0.0f, 0.7f, 0.0f);
        for (float aspect : {16.0f / 9.0f, 2400.0f / 1080.0f})
          EXPECT_TRUE(InPicture(*camera, body, aspect)) << name << " at " << sample;
      }
    }
  }
  game::TheRun().camera.cameraCounter = 0;
}

}  // namespace
