#include "content/menu/showroom_stage.h"

#include <cmath>
#include <memory>

#include "content/game_content.h"
#include "content/models/vehicle_models.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/render/mesh_kit.h"
#include "game/core/profile_store.h"

namespace content {
namespace {

using namespace engine;

// Turns the car slowly, in real time, so it keeps turning while a panel pauses the game.
class Turntable : public Component {
 public:
  float degreesPerSecond = 9.0f;
  void Update() override {
    transform().Rotate({0.0f, degreesPerSecond * Time::unscaledDeltaTime, 0.0f});
  }
};

// Lets the camera drift a little round its place, so the stage never looks frozen.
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

MeshAsset Floor() {
  static MeshAsset mesh = std::make_shared<render::MeshData>(
      render::MeshKit::Cylinder({.radius = 1.0f,
                                 .width = 1.0f,
                                 .segments = 48,
                                 .tread = {{0.2f, 0.22f, 0.26f, 1.0f}},
                                 .sidewall = {{0.16f, 0.17f, 0.2f, 1.0f}}}));
  return mesh;
}

MeshAsset Box(glm::vec3 size, glm::vec4 colour) {
  return std::make_shared<render::MeshData>(render::MeshKit::Box(size, 0.0f, {colour}));
}

GameObject& SelectedCar(Scene& scene, Transform& parent) {
  const auto& cars = GameContent::playerCars();
  int index = game::ProfileStore::ReadInt("SELECTEDCAR");
  if (index < 0 || index >= static_cast<int>(cars.size())) index = 0;
  const PlayerCarRecord& car = cars[static_cast<size_t>(index)];
  int rims = car.rims;
  if (game::ProfileStore::Contains(car.key + "Rims")) {
    int stored = game::ProfileStore::ReadInt(car.key + "Rims");
    if (stored >= 1 && stored <= 16) rims = stored;
  }
  return BuildVehicle(scene, car.shape, glm::vec4(car.paint, 1.0f), rims - 1, &parent,
                      "ShowroomCar");
}

}  // namespace

ShowroomStage BuildShowroomStage(Scene& scene) {
  ShowroomStage stage;
  auto& look = scene.CreateObject("ShowroomLook").AddComponent<RenderSettings>();
  look.sky.zenith = {0.05f, 0.07f, 0.12f};
  look.sky.horizon = {0.16f, 0.2f, 0.3f};
  look.sky.ground = {0.08f, 0.09f, 0.12f};
  look.sky.sunGlow = 0.0f;
  look.fog.colour = {0.1f, 0.12f, 0.18f};
  look.fog.start = 14.0f;
  look.fog.end = 60.0f;
  look.sun.direction = {-0.35f, -0.85f, 0.4f};
  look.sun.colour = {1.0f, 0.96f, 0.9f};
  look.sun.intensity = 0.9f;
  look.ambient.sky = {0.4f, 0.45f, 0.6f};
  look.ambient.ground = {0.18f, 0.16f, 0.14f};

  // The floor: a wide dark disc, the lit turntable on it, a back wall fading into the fog.
  GameObject& floor = scene.CreateObject("ShowroomFloor");
  floor.transform().SetLocalScale({0.05f, 22.0f, 22.0f});
  floor.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
  floor.transform().SetPosition({0.0f, -0.03f, 0.0f});
  floor.AddComponent<MeshRenderer>(Floor(), MeshRenderer::MakeMaterial({1, 1, 1, 1})).castShadows =
      false;
  GameObject& table = scene.CreateObject("Turntable");
  table.transform().SetPosition({0.0f, 0.0f, 0.0f});
  GameObject& plinth = scene.CreateObject("TurntableDisc", &table.transform());
  plinth.transform().SetLocalScale({0.12f, 3.4f, 3.4f});
  plinth.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  plinth.transform().SetLocalPosition({0.0f, 0.03f, 0.0f});
  auto& disc = plinth.AddComponent<MeshRenderer>(Floor(), MeshRenderer::MakeMaterial({1, 1, 1, 1}));
  disc.paint = {0.34f, 0.36f, 0.42f, 1.0f};
  disc.castShadows = false;
  table.AddComponent<Turntable>();
  stage.turntable = &table;
  GameObject& carRoot = scene.CreateObject("ShowroomCarMount", &table.transform());
  carRoot.transform().SetLocalPosition({0.0f, 0.09f, 0.0f});
  stage.car = &SelectedCar(scene, carRoot.transform());

  GameObject& wall = scene.CreateObject("ShowroomWall");
  wall.transform().SetPosition({0.0f, 4.0f, 16.0f});
  wall.AddComponent<MeshRenderer>(Box({60.0f, 8.0f, 0.4f}, {0.14f, 0.16f, 0.22f, 1.0f}),
                                  MeshRenderer::MakeMaterial({1, 1, 1, 1}))
      .castShadows = false;

  // Studio lights: a warm key from the front left, a cool rim from behind, an amber kicker.
  struct Lamp {
    const char* name;
    Vec3 at;
    Vec3 colour;
    float intensity;
  };
  const Lamp lamps[] = {{"KeyLight", {-4.5f, 4.5f, -4.0f}, {1.0f, 0.92f, 0.8f}, 2.2f},
                        {"RimLight", {3.5f, 3.5f, 5.0f}, {0.6f, 0.75f, 1.0f}, 1.8f},
                        {"KickLight", {5.0f, 1.2f, -2.5f}, {1.0f, 0.68f, 0.25f}, 1.2f}};
  for (const Lamp& l : lamps) {
    GameObject& o = scene.CreateObject(l.name);
    o.transform().SetPosition(l.at);
    o.transform().LookAt({0.0f, 0.6f, 0.0f});
    auto& light = o.AddComponent<Light>();
    light.type = LightType::Spot;
    light.spotAngle = 60.0f;
    light.range = 16.0f;
    light.color = l.colour;
    light.intensity = l.intensity;
  }

  auto camera = [&](const char* name, Vec3 at, Vec3 target, float fov) -> GameObject& {
    GameObject& o = scene.CreateObject(name);
    o.SetTag("MainCamera");
    o.transform().SetPosition(at);
    o.transform().LookAt(target);
    auto& c = o.AddComponent<Camera>();
    c.fieldOfView = fov;
    c.farClipPlane = 80.0f;
    c.nearClipPlane = 0.1f;
    auto& drift = o.AddComponent<CameraDrift>();
    drift.target = target;
    return o;
  };
  // The hub frames the car right of centre: the buttons keep the left.
  stage.blackCamera = &camera("BlackCamera", {-3.4f, 2.3f, -10.8f}, {-2.1f, 0.45f, 0.0f}, 36.0f);
  stage.mainCamera = &camera("MainCamera", {-3.2f, 1.6f, -5.0f}, {0.0f, 0.5f, 0.0f}, 40.0f);
  stage.mainCamera->SetActive(false);
  return stage;
}

}  // namespace content
