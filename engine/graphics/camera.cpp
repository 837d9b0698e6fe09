#include "engine/graphics/camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// Every camera in creation order, which is the order of their objects in a scene.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::main() {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  Scene* active = e->scenes().active();
  Scene* persistent = &e->scenes().persistent();
  // The tagged camera of the active scene, then of the persistent one; failing both, the first
  // enabled camera of the active scene, then of the persistent one.
  Camera* tagged[2] = {nullptr, nullptr};
  Camera* first[2] = {nullptr, nullptr};
  for (Camera* c : Cameras()) {
    GameObject& o = c->gameObject();
    Scene* scene = &o.scene();
    int slot = scene == active ? 0 : scene == persistent ? 1 : -1;
    if (slot < 0 || o.destroyed() || !c->enabled() || !o.activeInHierarchy()) continue;
    if (!tagged[slot] && o.CompareTag("MainCamera")) tagged[slot] = c;
    if (!first[slot]) first[slot] = c;
  }
  for (Camera* c : {tagged[0], tagged[1], first[0], first[1]})
    if (c) return c;
  return nullptr;
}

Vec3 Camera::ScreenPointToRayDirection(float x, float y, int w, int h) const {
  float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
  float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  float nx = (2.0f * x / static_cast<float>(w) - 1.0f) * tanHalf * aspect;
  float ny = (1.0f - 2.0f * y / static_cast<float>(h)) * tanHalf;
  return glm::normalize(transform().rotation() * Vec3(nx, ny, 1.0f));
}

}  // namespace engine
