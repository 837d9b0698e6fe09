/*
 * Trails the target each frame: eases its own yaw and height toward the target's, places itself
 * the set distance behind along that yaw, then looks at the target.
 */
#include "game/vehicle/game_play_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace game {

void GamePlayCamera::LateUpdate() {
  if (!target) {
    // Looked up again each frame until one is found, then kept.
    if (engine::GameObject* o = engine::GameObject::FindWithTag("Camera")) target = &o->transform();
    if (!target) return;
  }
  float dt = engine::Time::deltaTime;
  engine::Transform& t = transform();
  float yaw =
      engine::Mathf::LerpAngle(t.eulerAngles().y, target->eulerAngles().y, rotationDamping * dt);
  float y = engine::Mathf::Lerp(t.position().y, target->position().y + height, heightDamping * dt);
  engine::Vec3 back = engine::Quaternion::Euler(0.0f, yaw, 0.0f) * engine::Vec3(0.0f, 0.0f, 1.0f);
  engine::Vec3 p = target->position() - back * distance;
  p.y = y;
  t.SetPosition(p);
  t.LookAt(target->position());
}

}  // namespace game
