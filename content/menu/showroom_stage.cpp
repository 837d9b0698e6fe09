#include "content/menu/showroom_stage.h"

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "game/frontend/showroom_turntable.h"

namespace content {
namespace {

using namespace engine;

// Lets the hub's camera drift a little round its place, so the stage never looks frozen.
class CameraDrift : public Component {
 public:
  Vec3 base{0.0f};
  Vec3 target{0.0f};
  float sway = 0.35f;
  void Start() override { base = transform().position(); }
  void LateUpdate() override {
    float t = static_cast<float>(Time::unscaledTime);
    transform().SetPosition(
        base + Vec3(std::sin(t * 0.21f) * sway, std::sin(t * 0.13f) * sway * 0.3f, 0.0f));
    transform().LookAt(target);
  }
};

}  // namespace

ShowroomStage BuildShowroomStage(Scene& scene) {
  ShowroomStage stage;
  stage.garage = BuildGarageShowroom(scene);
  stage.mainCamera = stage.garage.camera;
  stage.turntable = stage.garage.turntable ? &stage.garage.turntable->gameObject() : nullptr;

  // The hub frames the car right of centre: the buttons keep the left.
  GameObject& hub = scene.CreateObject("BlackCamera");
  hub.SetTag("MainCamera");
  Vec3 at{-3.6f, 2.2f, -10.5f}, target{-2.0f, 0.5f, 0.0f};
  hub.transform().SetPosition(at);
  hub.transform().LookAt(target);
  auto& camera = hub.AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.05f, 0.06f, 0.08f, 1.0f};
  camera.fieldOfView = 36.0f;
  camera.farClipPlane = 60.0f;
  hub.AddComponent<CameraDrift>().target = target;
  stage.blackCamera = &hub;
  stage.mainCamera->SetActive(false);
  return stage;
}

}  // namespace content
