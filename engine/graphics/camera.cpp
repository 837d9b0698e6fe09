#include "engine/graphics/camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  auto search = [&](Scene& s) -> Camera* {
    for (auto& o : s.objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      for (Camera* c : o->GetComponents<Camera>()) {
        if (!c->enabled()) continue;
        if (o->CompareTag("MainCamera")) return c;
        if (!first) first = c;
      }
    }
    return nullptr;
  };
  if (Scene* s = e->scenes().active()) {
    if (Camera* c = search(*s)) return c;
  }
  if (Camera* c = search(e->scenes().persistent())) return c;
  return first;
}

Vec3 Camera::ScreenPointToRayDirection(float x, float y, int w, int h) const {
  float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
  float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  float nx = (2.0f * x / static_cast<float>(w) - 1.0f) * tanHalf * aspect;
  float ny = (1.0f - 2.0f * y / static_cast<float>(h)) * tanHalf;
  return glm::normalize(transform().rotation() * Vec3(nx, ny, 1.0f));
}

}  // namespace engine
