#include "game/vehicle/chase_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/meta/accessibility_options.h"
#include "game/meta/display_options.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"

namespace game {

using engine::Vec3;
using engine::Mathf::Lerp;

void ChaseCamera::Shake(float dt) {
  if (!childObject) return;
  if (TheRun().player.collisionOccured && !shaken_) {
    shaken_ = true;
    shakeLeft_ = shakeSeconds;
  }
  if (shakeLeft_ <= 0.0f) return;
  // Reduce motion: the crash is told by its sound and the stop, not by a jolt of the picture.
  if (AccessibilityOptions::ReduceMotion()) {
    shakeLeft_ = 0.0f;
    childObject->SetLocalPosition({0.0f, 0.0f, 0.0f});
    return;
  }
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  // A few hard jolts that die away: two sines out of step read as a knock, not a wobble.
  float fade = shakeSeconds > 0.0f ? shakeLeft_ / shakeSeconds : 0.0f;
  float t = shakeSeconds - shakeLeft_;
  float a = shakeAmplitude * fade * fade;
  childObject->SetLocalPosition(
      {a * std::sin(t * 71.0f), a * 0.8f * std::sin(t * 53.0f + 1.3f), 0.0f});
}

void ChaseCamera::Update() {
  // The anchors come with the spawned car: one missing anchor is looked up per frame.
  engine::Transform** anchors[3] = {&cameraPoint01, &cameraPoint02, &cameraPoint03};
  const char* tags[3] = {"Camera", "Camera02", "Camera03"};
  for (int i = 0; i < 3; ++i) {
    if (*anchors[i]) continue;
    if (engine::GameObject* o = engine::GameObject::FindWithTag(tags[i]))
      *anchors[i] = &o->transform();
    return;
  }
  target = TheRun().camera.cameraCounter == 1   ? cameraPoint02
           : TheRun().camera.cameraCounter == 0 ? cameraPoint01
                                                : cameraPoint03;
}

void ChaseCamera::LateUpdate() {
  if (!target) return;
  float dt = engine::Time::deltaTime;
  engine::Transform& t = transform();
  ApplyFieldOfView();
  Shake(dt);
  // The run is over: glide forward and slow to a stop within a second, rising and turning to
  // keep the wreck in sight as the camera passes over it.
  if (TheRun().gameplay.gameOver) {
    t.SetPosition(t.position() +
                  Vec3(0.0f, TheRun().camera.speed * wreckRise, TheRun().camera.speed));
    TheRun().camera.speed = engine::Mathf::MoveTowards(TheRun().camera.speed, 0.0f, dt);
    engine::Vec3 toWreck = target->position() - t.position();
    if (glm::length(toWreck) > 0.5f) {
      engine::Quat facing = engine::Quaternion::LookRotation(toWreck, engine::Vector3::up);
      t.SetRotation(engine::Quaternion::Slerp(t.rotation(), facing, wreckTurnRate * dt));
    }
    return;
  }
  // The start shot: in front of the car, looking back at it.
  if (!TheRun().gameplay.cameraStart) {
    Vec3 p = target->position();
    t.SetPosition({p.x + 5.0f, 3.0f, p.z + 8.0f});
    t.SetLocalEulerAngles({7.5f, -138.0f, 0.0f});
    return;
  }
  // The horizon rolls with the steering, or with the phone's tilt; never under reduce motion.
  if (AccessibilityOptions::ReduceMotion()) {
    rotationZ = 0.0f;
    if (childObject) childObject->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  } else if (ProfileStore::ReadInt("HorizonTilt") == 1) {
    float goal = engine::Mathf::Clamp(TheRun().controls.steerInput, -1.0f, 1.0f) * 20.0f;
    float rate = dt * 2.0f;
    if (TheRun().controls.accelerometerControls) {
      goal = -engine::input::Input::acceleration().x * 45.0f;
      rate = dt * 4.0f;
    }
    rotationZ = Lerp(rotationZ, goal, rate);
    if (childObject) childObject->SetLocalEulerAngles({0.0f, 0.0f, rotationZ});
  }
  // The view.
  if (TheRun().camera.cameraCounter == 2) {
    distance = 10.0f;
    height = 6.0f;
    Vec3 a = cameraPoint03->position();
    t.SetPosition({a.x, a.y + 6.0f, a.z - 10.0f});
    t.SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
    return;
  }
  if (TheRun().camera.cameraCounter == 1) {
    distance = 1.5f;
    height = 0.3f;
  } else {
    if (TheRun().gameplay.gameStarted) {
      float goal = 5.0f;
      if (TheRun().controls.nos && TheRun().controls.nosInput > 0.0f)
        goal = 6.0f;
      else if (TheRun().controls.nos)
        goal = 5.0f;
      else if (TheRun().controls.brakeButtonbool)
        goal = 4.0f;
      distance = Lerp(distance, goal, dt * 2.0f);
    }
    height = 1.5f;
  }
  Follow(dt);
}

void ChaseCamera::ApplyFieldOfView() {
  if (!childObject) return;
  if (auto* lens = childObject->gameObject().GetComponent<engine::Camera>())
    lens->fieldOfView = static_cast<float>(DisplayOptions::FieldOfView());
}

void ChaseCamera::Follow(float dt) {
  engine::Transform& t = transform();
  float wantedYaw = target->eulerAngles().y;
  float wantedHeight = target->position().y + height;
  float yaw = engine::Mathf::LerpAngle(t.eulerAngles().y, wantedYaw, rotationDamping * dt);
  float y = Lerp(t.position().y, wantedHeight, heightDamping * dt);
  Vec3 back = engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Vec3(0.0f, 0.0f, 1.0f);
  Vec3 p = target->position() - back * distance;
  p.y = y;
  t.SetPosition(p);
  t.LookAt(target->position());
}

}  // namespace game
