#include "content/menu/garage_showroom.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/game_content.h"
#include "content/game_layers.h"
#include "content/menu/showroom_car.h"
#include "content/models/model_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/render/mesh_kit.h"
#include "game/frontend/car_modifier_main_menu.h"
#include "game/frontend/main_menu_camera.h"
#include "game/frontend/showroom_turntable.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using engine::render::MeshData;
using engine::render::MeshKit;
using model_parts::At;
using model_parts::Solid;

constexpr float kRoomRadius = 13.0f;
constexpr int kWallPanels = 12;
constexpr float kWallHeight = 6.0f;
constexpr float kTableRadius = 3.4f;

engine::MaterialAsset Material(const engine::Vec4& colour, float shininess, float specular,
                               bool unlit = false) {
  auto m = engine::MeshRenderer::MakeMaterial(colour);
  m->shininess = shininess;
  m->specularColour = Vec3(specular);
  m->unlit = unlit;
  return m;
}

GameObject& Draw(Scene& scene, const std::string& name, MeshData mesh,
                 const engine::MaterialAsset& material, bool shadows = false) {
  GameObject& o = scene.CreateObject(name);
  auto& r =
      o.AddComponent<engine::MeshRenderer>(std::make_shared<MeshData>(std::move(mesh)), material);
  r.castShadows = shadows;
  return o;
}

// Lights the room's surfaces once, into their vertex colours: the room is drawn unlit, so the
// showroom costs a software renderer little more per pixel than its car does.
void Bake(MeshData& mesh, float (*brightness)(const glm::vec3&)) {
  for (engine::render::Vertex& v : mesh.vertices) {
    float b = brightness(v.position);
    v.colour = glm::vec4(glm::vec3(v.colour) * b, v.colour.a);
  }
}

// A pool of light under the table fading towards the walls.
float FloorLight(const glm::vec3& p) {
  float d = glm::length(glm::vec2(p.x, p.z)) / kRoomRadius;
  return 1.9f - 1.2f * std::min(d, 1.0f);
}
// Walls brightest at the light band, darker towards floor and ceiling.
float WallLight(const glm::vec3& p) {
  float h = std::abs(p.y - 2.4f) / kWallHeight;
  return 1.35f - 1.1f * std::min(h, 0.8f);
}

// The floor between the turntable and the walls. A software renderer shades every pixel a mesh
// covers, even where the table or the walls are drawn over it afterwards, and the floor is the
// largest surface in view: a ring leaves out the part under the table and the corners outside
// the walls. Rings of vertices carry the baked pool of light.
MeshData FloorRing(const glm::vec4& colour) {
  constexpr int kSegments = 48;
  constexpr int kRings = 6;
  const float inner = kTableRadius - 0.2f;  // under the table's rim, so no gap shows
  const float outer = kRoomRadius + 0.4f;   // under the walls
  MeshData ring;
  auto at = [&](int segment, int band) {
    float a = 2.0f * engine::Mathf::PI * static_cast<float>(segment) / kSegments;
    float r = inner + (outer - inner) * static_cast<float>(band) / kRings;
    return glm::vec3(r * std::cos(a), 0.0f, r * std::sin(a));
  };
  for (int band = 0; band < kRings; ++band) {
    for (int s = 0; s < kSegments; ++s) {
      ring.AddConvexFace({at(s, band), at(s + 1, band), at(s + 1, band + 1), at(s, band + 1)},
                         {0.0f, -1.0f, 0.0f}, colour);
    }
  }
  return ring;
}

// The room: a polished dark floor, walls of panels with a light strip between each pair, a
// ceiling with soft boxes over the table. Built as few meshes as it can: one per material.
void BuildRoom(Scene& scene) {
  MeshData floor = FloorRing(Solid(0.1f, 0.105f, 0.12f).colour);
  // A grid of slightly lighter tiles, so the floor reads as a floor and the turn as a turn.
  for (int i = -6; i <= 6; ++i) {
    float p = static_cast<float>(i) * 2.2f;
    floor.Append(
        MeshKit::Box({0.03f, 0.004f, 2.0f * kRoomRadius}, 0.0f, Solid(0.16f, 0.17f, 0.19f)),
        At(p, 0.002f, 0.0f));
    floor.Append(
        MeshKit::Box({2.0f * kRoomRadius, 0.004f, 0.03f}, 0.0f, Solid(0.16f, 0.17f, 0.19f)),
        At(0.0f, 0.002f, p));
  }
  Bake(floor, FloorLight);
  Draw(scene, "ShowroomFloor", std::move(floor), Material({1, 1, 1, 1}, 1.0f, 0.0f, true));

  MeshData walls, strips;
  const float step = 2.0f * engine::Mathf::PI / kWallPanels;
  const float panelWidth = 2.0f * kRoomRadius * std::tan(step * 0.5f);
  for (int i = 0; i < kWallPanels; ++i) {
    float a = step * static_cast<float>(i);
    glm::mat4 facing = glm::rotate(glm::mat4(1.0f), a, {0, 1, 0});
    glm::mat4 panel =
        facing * glm::translate(glm::mat4(1.0f), {0.0f, kWallHeight * 0.5f, kRoomRadius});
    walls.Append(
        MeshKit::Box({panelWidth - 0.25f, kWallHeight, 0.3f}, 0.0f, Solid(0.16f, 0.17f, 0.2f)),
        panel);
    // Skirting, and the light strip at the seam to the next panel.
    walls.Append(MeshKit::Box({panelWidth, 0.25f, 0.4f}, 0.0f, Solid(0.05f, 0.05f, 0.06f)),
                 facing * glm::translate(glm::mat4(1.0f), {0.0f, 0.12f, kRoomRadius - 0.1f}));
    glm::mat4 seam =
        glm::rotate(glm::mat4(1.0f), a + step * 0.5f, {0, 1, 0}) *
        glm::translate(glm::mat4(1.0f), {0.0f, kWallHeight * 0.5f, kRoomRadius * 0.99f});
    strips.Append(MeshKit::Box({0.14f, kWallHeight - 0.6f, 0.1f}, 0.0f, Solid(0.55f, 0.75f, 1.0f)),
                  seam);
  }
  // A band of light round the room at head height, the showroom's signature.
  for (int i = 0; i < kWallPanels; ++i) {
    float a = step * static_cast<float>(i);
    glm::mat4 band = glm::rotate(glm::mat4(1.0f), a, {0, 1, 0}) *
                     glm::translate(glm::mat4(1.0f), {0.0f, 2.4f, kRoomRadius - 0.2f});
    strips.Append(MeshKit::Box({panelWidth - 0.3f, 0.05f, 0.05f}, 0.0f, Solid(1.0f, 0.62f, 0.12f)),
                  band);
  }
  Bake(walls, WallLight);
  Draw(scene, "ShowroomWalls", std::move(walls), Material({1, 1, 1, 1}, 1.0f, 0.0f, true));
  MeshData ceiling = MeshKit::Box({2.0f * kRoomRadius + 2.0f, 0.2f, 2.0f * kRoomRadius + 2.0f},
                                  0.0f, Solid(0.05f, 0.055f, 0.065f));
  Draw(scene, "ShowroomCeiling", std::move(ceiling), Material({1, 1, 1, 1}, 1.0f, 0.0f, true))
      .transform()
      .SetPosition({0.0f, kWallHeight + 0.1f, 0.0f});
  // Soft boxes over the table: the long reflections on the paint come from these.
  for (float x : {-1.6f, 0.0f, 1.6f})
    strips.Append(MeshKit::Box({0.9f, 0.06f, 5.2f}, 0.0f, Solid(0.95f, 0.97f, 1.0f)),
                  At(x, kWallHeight - 0.05f, 0.0f));
  Draw(scene, "ShowroomLightStrips", std::move(strips), Material({1, 1, 1, 1}, 1.0f, 0.0f, true));
}

// The turntable: a low disc with a glowing ring round its edge.
GameObject& BuildTurntable(Scene& scene) {
  engine::render::CylinderDesc disc;
  disc.radius = kTableRadius;
  disc.width = 0.12f;
  disc.segments = 48;
  disc.tread = Solid(0.08f, 0.085f, 0.1f);
  disc.sidewall = Solid(0.2f, 0.21f, 0.24f);
  MeshData table = MeshKit::Cylinder(disc);
  MeshData top = std::move(table);
  glm::mat4 upright = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.06f, 0.0f}),
                                  glm::radians(90.0f), {0, 0, 1});
  MeshData placed;
  placed.Append(top, upright);
  Draw(scene, "TurntableDisc", std::move(placed), Material({1, 1, 1, 1}, 70.0f, 0.4f));
  engine::render::CylinderDesc ring = disc;
  ring.radius = kTableRadius + 0.08f;
  ring.width = 0.04f;
  ring.tread = Solid(0.3f, 0.7f, 1.0f);
  ring.sidewall = Solid(0.3f, 0.7f, 1.0f);
  MeshData glow;
  glow.Append(MeshKit::Cylinder(ring),
              glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.02f, 0.0f}), glm::radians(90.0f),
                          {0, 0, 1}));
  Draw(scene, "TurntableRing", std::move(glow), Material({1, 1, 1, 1}, 1.0f, 0.0f, true));

  GameObject& table2 = scene.CreateObject("Turntable");
  table2.transform().SetPosition({0.0f, 0.12f, 0.0f});
  return table2;
}

void BuildLights(Scene& scene) {
  auto& look = scene.CreateObject("ShowroomLook").AddComponent<engine::RenderSettings>();
  // A key light from the soft boxes above and in front, a cool fill from below.
  look.sun = {{0.25f, -0.9f, 0.35f}, {1.0f, 0.97f, 0.92f}, 0.85f};
  look.ambient = {{0.38f, 0.4f, 0.47f}, {0.16f, 0.15f, 0.15f}, 1.0f};
  look.sky = {{0.04f, 0.05f, 0.07f}, {0.08f, 0.09f, 0.12f}, {0.05f, 0.05f, 0.06f}, 0.0f};
  look.fog = {true, {0.05f, 0.06f, 0.08f}, 16.0f, 40.0f};
  struct Lamp {
    const char* name;
    Vec3 at;
    Vec3 colour;
    float intensity, range;
  };
  // A warm key lamp front left and a cool rim lamp behind: the paint shows a warm and a cool
  // highlight as it turns. Two, not more: a software renderer pays for every lamp on every pixel
  // of the room as well as the car.
  for (const Lamp& l :
       {Lamp{"KeyLampLeft", {-4.5f, 3.6f, -3.5f}, {1.0f, 0.93f, 0.82f}, 1.55f, 12.0f},
        Lamp{"RimLamp", {0.0f, 3.0f, 5.5f}, {0.6f, 0.78f, 1.0f}, 1.3f, 11.0f}}) {
    GameObject& o = scene.CreateObject(l.name);
    o.transform().SetPosition(l.at);
    auto& light = o.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = l.colour;
    light.intensity = l.intensity;
    light.range = l.range;
  }
}

}  // namespace

Showroom BuildGarageShowroom(Scene& scene) {
  GameLayers::Register();
  Showroom room;
  BuildLights(scene);
  BuildRoom(scene);
  GameObject& table = BuildTurntable(scene);
  auto& turntable = table.AddComponent<game::ShowroomTurntable>();
  room.turntable = &turntable;
  for (const PlayerCarRecord& car : GameContent::playerCars()) {
    game::CarModifierMainMenu& m =
        BuildShowroomCar(scene, car, table.transform(), GameLayers::kDefault);
    // Centred on the table between its axles.
    m.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Put away until the garage shows it: a car first shown is when it sets itself up.
    m.gameObject().SetActive(false);
    room.cars.push_back(&m);
  }

  GameObject& pivot = scene.CreateObject("CameraPivot");
  pivot.transform().SetPosition({0.0f, 0.65f, 0.0f});
  pivot.transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
  GameObject& cam = scene.CreateObject("MainCamera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.05f, 0.06f, 0.08f, 1.0f};
  camera.fieldOfView = 38.0f;
  camera.farClipPlane = 60.0f;
  auto& orbit = cam.AddComponent<game::MainMenuCamera>();
  orbit.target = &pivot.transform();
  orbit.distance = orbit.wantedDistance = 8.2f;
  orbit.minDistance = 5.5f;
  orbit.maxDistance = 12.5f;
  room.camera = &cam;
  room.orbit = &orbit;
  turntable.orbit = &orbit;
  turntable.Present();
  return room;
}

}  // namespace content
