#include "content/frontend/fly_by_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace content {
namespace {

struct Shot {
  engine::Vec3 offset;  // from the car
  engine::Vec3 look;    // where it looks, from the car
};

// Key shots, evenly spaced over the clip; the camera eases from one to the next.
const Shot kShots[] = {
    {{14.0f, 26.0f, 70.0f}, {0.0f, 0.0f, 20.0f}},  // high over the road ahead
    {{9.0f, 6.0f, 22.0f}, {0.0f, 0.6f, 0.0f}},     // down towards the oncoming car
    {{4.5f, 1.2f, 2.0f}, {0.0f, 0.7f, 0.0f}},      // alongside, low
    {{-3.5f, 1.6f, -6.0f}, {0.0f, 0.8f, 4.0f}},    // round the back
    {{0.0f, 2.4f, -7.0f}, {0.0f, 1.0f, 6.0f}},     // behind, where the chase camera sits
};

}  // namespace

void FlyByCamera::OnEnable() {
  elapsed_ = 0.0f;
  if (hud) hud->SetActive(false);
}

void FlyByCamera::OnDisable() {
  if (hud) hud->SetActive(true);
}

void FlyByCamera::LateUpdate() {
  engine::GameObject* car = engine::GameObject::FindWithTag("Player");
  if (!car || !lens) return;
  elapsed_ += engine::Time::deltaTime;
  constexpr int kLast = static_cast<int>(sizeof kShots / sizeof kShots[0]) - 1;
  float t = engine::Mathf::Clamp01(elapsed_ / std::max(duration, 0.1f)) * kLast;
  int i = std::min(static_cast<int>(t), kLast - 1);
  float f = t - static_cast<float>(i);
  f = f * f * (3.0f - 2.0f * f);  // ease in and out of each shot
  engine::Vec3 at = car->transform().position();
  engine::Vec3 offset = glm::mix(kShots[i].offset, kShots[i + 1].offset, f);
  engine::Vec3 look = glm::mix(kShots[i].look, kShots[i + 1].look, f);
  lens->SetPosition(at + offset);
  lens->LookAt(at + look);
}

}  // namespace content
