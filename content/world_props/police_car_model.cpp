/*
 * Assembles a police car from the shared sedan model plus added boxes: a pale door panel, a roof
 * bar and two lamp lenses. BuildPoliceCar hangs the panel and the bar on the car, and the lamps
 * and halos on the bar, so the lamps keep their place if the bar is moved. The four lamp objects
 * then go to the car's PoliceLights as plain pointers. Sizes that depend on the body are read from
 * the sedan's shape.
 */
#include "content/world_props/police_car_model.h"

#include "content/models/vehicle_models.h"
#include "engine/core/scene.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/mesh_kit.h"
#include "game/world/police_lights.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr const char* kShape = "sedan";
// Height of a lens, not of the bar, whose own box is 0.06 high; the lamp and halo offsets are
// worked out from it.
constexpr float kBarHeight = 0.12f;

// Built on the first call and then shared, so the red and blue lenses differ only in their
// material.
engine::MeshAsset LensMesh() {
  static engine::MeshAsset mesh = std::make_shared<engine::render::MeshData>(
      engine::render::MeshKit::Box({0.5f, kBarHeight, 0.26f}, 0.03f, {{1, 1, 1, 1}, 0.0f}));
  return mesh;
}

engine::MeshAsset BarMesh() {
  static engine::MeshAsset mesh = std::make_shared<engine::render::MeshData>(
      engine::render::MeshKit::Box({1.2f, 0.06f, 0.3f}, 0.02f, {{0.15f, 0.15f, 0.17f, 1}, 0.0f}));
  return mesh;
}

// Doubling scales all four components: red {1, 0.05, 0.05, 1} gives an emission of {2, 0.1, 0.1,
// 2}.
engine::MaterialAsset LensMaterial(const glm::vec4& colour) {
  auto material = engine::MeshRenderer::MakeMaterial(colour);
  material->SetColour("_EmissionColor", colour * 2.0f);
  return material;
}

// Takes the highest point of the cabin outline; an outline with no points gives 0.
float RoofHeight() {
  float top = 0.0f;
  for (const glm::vec2& p : Shape(kShape).cabin) top = std::max(top, p.y);
  return top;
}

GameObject& Part(engine::Scene& scene, const char* name, GameObject& parent, const Vec3& at) {
  GameObject& o = scene.CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(at);
  return o;
}

engine::Light& Glow(GameObject& o, const Vec3& colour, float intensity, float haloSize) {
  auto& light = o.AddComponent<engine::Light>();
  light.color = colour;
  light.intensity = intensity;
  light.range = 6.0f;
  light.glowOnly = true;
  light.halo = true;
  light.haloSize = haloSize;
  return light;
}

}  // namespace

engine::GameObject& BuildPoliceCar(engine::Scene& scene, engine::Transform& parent,
                                   const std::string& name) {
  // Black body; the white doors come from the paint's weaker strength on the trim.
  GameObject& car = BuildVehicle(scene, kShape, {0.06f, 0.06f, 0.08f, 1.0f}, 3, &parent, name);
  // The panel is 0.02 wider than the body, so it stands out 0.01 on each side instead of lying in
  // the same plane as the paint.
  GameObject& door = Part(scene, "DoorPanel", car, {0.0f, 0.75f, 0.0f});
  auto& panel = door.AddComponent<engine::MeshRenderer>(
      std::make_shared<engine::render::MeshData>(engine::render::MeshKit::Box(
          {Shape(kShape).width + 0.02f, 0.35f, 1.6f}, 0.02f, {{0.95f, 0.95f, 0.97f, 1}, 0.0f})),
      engine::MeshRenderer::MakeMaterial({1, 1, 1, 1}));
  panel.castShadows = false;

  // The 0.03 is half the bar's height, which sets the bar on the roof rather than in it.
  GameObject& bar = Part(scene, "LightBar", car, {0.0f, RoofHeight() + 0.03f, -0.1f});
  bar.AddComponent<engine::MeshRenderer>(BarMesh(),
                                         engine::MeshRenderer::MakeMaterial({1, 1, 1, 1}));
  auto& lights = car.AddComponent<game::PoliceLights>();
  struct Side {
    const char* light;
    const char* halo;
    float x;
    Vec3 colour;
    // Addresses of the PoliceLights fields to fill, so the component has to exist before this
    // table does.
    GameObject** lightSlot;
    GameObject** haloSlot;
  } sides[] = {
      {"RedLight", "RedHalo", -0.32f, {1.0f, 0.05f, 0.05f}, &lights.redLight, &lights.redHalo},
      {"BlueLight", "BlueHalo", 0.32f, {0.1f, 0.25f, 1.0f}, &lights.blueLight, &lights.blueHalo},
  };
  for (const Side& side : sides) {
    // Half the lens plus half the bar, 0.06 + 0.03 = 0.09, stands the lens on top of the bar.
    GameObject& lamp = Part(scene, side.light, bar, {side.x, kBarHeight * 0.5f + 0.03f, 0.0f});
    auto& lens =
        lamp.AddComponent<engine::MeshRenderer>(LensMesh(), LensMaterial({side.colour, 1.0f}));
    lens.castShadows = false;
    Glow(lamp, side.colour, 2.5f, 0.5f);
    GameObject& halo = Part(scene, side.halo, bar, {side.x, kBarHeight + 0.1f, 0.0f});
    Glow(halo, side.colour, 1.5f, 1.6f);
    // Dark until the bar's pattern first lights them.
    lamp.SetActive(false);
    halo.SetActive(false);
    *side.lightSlot = &lamp;
    *side.haloSlot = &halo;
  }
  return car;
}

}  // namespace content
