/*
 * Builds a gantry as a root object with a trigger box, a child holding the whole frame as one
 * mesh, and a row of glowing lamp children. Frame puts the boxes of the chosen kind together
 * around the origin, and FrameMesh keeps the result so that later gantries reuse it. Widths follow
 * from HighwayLayout::HalfWidth, while heights are offsets from kBeamY. The root is returned at
 * the origin, ready for the caller to place it and add the component that reacts to the trigger.
 */
#include "content/modes/checkpoint_gantry.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "engine/core/scene.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_kit.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;
using engine::render::MeshData;
using engine::render::MeshKit;
using engine::render::SurfaceColour;

// Beams, sign, chequers and lamps are placed relative to this height and move with it; the pillars
// and the trigger have heights of their own.
constexpr float kBeamY = 7.4f;
constexpr float kPillarHeight = 8.2f;
constexpr int kLamps = 8;
constexpr float kTriggerDepth = 2.0f;
// Measured up from the road. The top at 6.0 stays just under the lowest part overhead, the finish
// lamps, whose undersides are at 7.4 - 1.2 - 0.14 = 6.06.
constexpr float kTriggerHeight = 6.0f;

SurfaceColour Solid(float r, float g, float b) { return {{r, g, b, 1.0f}, 0.0f}; }
glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// The pillar centres stand 1.8 outside the road's half width. With half a pillar (0.35) taken off,
// 1.45 stays free; the wider foot (0.7) leaves 1.1.
float PillarX() { return HighwayLayout::HalfWidth() + 1.8f; }

// Pillars, beam and sign: one shared mesh per kind.
MeshData Frame(GantryKind kind) {
  MeshData m;
  const SurfaceColour steel = Solid(0.55f, 0.58f, 0.62f);
  const SurfaceColour dark = Solid(0.12f, 0.13f, 0.15f);
  const float x = PillarX();
  for (float side : {-1.0f, 1.0f}) {
    // Boxes are centred on their position, so raising the pillar by half its height puts its base
    // at y 0. The foot is raised by 0.15 for the same reason.
    m.Append(MeshKit::Box({0.7f, kPillarHeight, 0.7f}, 0.06f, steel),
             At(side * x, kPillarHeight * 0.5f, 0));
    m.Append(MeshKit::Box({1.4f, 0.3f, 1.4f}, 0.04f, dark), At(side * x, 0.15f, 0));
  }
  // The distance between the pillar centres plus one pillar width, so the beams end flush with the
  // pillars' outer faces.
  const float span = 2.0f * x + 0.7f;
  if (kind == GantryKind::Checkpoint) {
    m.Append(MeshKit::Box({span, 0.35f, 0.5f}, 0.05f, steel), At(0, kBeamY + 0.9f, 0));
    m.Append(MeshKit::Box({span, 0.35f, 0.5f}, 0.05f, steel), At(0, kBeamY - 0.7f, 0));
    // The sign board across the lanes: amber with a dark band where the lamps sit.
    m.Append(MeshKit::Box({2.0f * HighwayLayout::HalfWidth(), 1.3f, 0.3f}, 0.05f,
                          Solid(1.0f, 0.62f, 0.08f)),
             At(0, kBeamY + 0.1f, -0.1f));
    // The band's front face is at z -0.28 and the board's at -0.25. That 0.03 keeps the two
    // surfaces from coinciding and flickering.
    m.Append(MeshKit::Box({2.0f * HighwayLayout::HalfWidth() - 1.0f, 0.35f, 0.32f}, 0.02f, dark),
             At(0, kBeamY + 0.1f, -0.12f));
  } else {
    m.Append(MeshKit::Box({span, 0.3f, 0.6f}, 0.05f, dark), At(0, kBeamY + 1.05f, 0));
    m.Append(MeshKit::Box({span, 0.3f, 0.6f}, 0.05f, dark), At(0, kBeamY - 0.85f, 0));
    // Two rows of chequers on the beam and a chequered stripe across the road.
    const float cell = 0.85f;
    // The cast rounds down, so the chequers never reach beyond the road's width, and left centres
    // what fits. A road 20 wide would give 23 cells, the first at x -9.35 and the last at 9.35.
    const int cells = static_cast<int>(2.0f * HighwayLayout::HalfWidth() / cell);
    const float left = -0.5f * cell * static_cast<float>(cells - 1);
    for (int i = 0; i < cells; ++i) {
      for (int row = 0; row < 2; ++row) {
        bool white = (i + row) % 2 == 0;
        m.Append(MeshKit::Box({cell, cell, 0.32f}, 0.0f,
                              white ? Solid(0.95f, 0.95f, 0.95f) : Solid(0.05f, 0.05f, 0.06f)),
                 At(left + cell * static_cast<float>(i),
                    kBeamY + 0.1f + (row == 0 ? 0.42f : -0.42f), 0));
      }
    }
    const float road = 1.2f;
    // The stripe stops at least 1 unit short of the half width on both sides, and is rounded down
    // to whole cells and centred like the beam's chequers.
    const int roadCells = static_cast<int>(2.0f * (HighwayLayout::HalfWidth() - 1.0f) / road);
    const float roadLeft = -0.5f * road * static_cast<float>(roadCells - 1);
    for (int i = 0; i < roadCells; ++i) {
      for (int row = 0; row < 2; ++row) {
        bool white = (i + row) % 2 == 0;
        // At 0.03 thick and centred on y 0.02, the tiles span 0.005 to 0.035, so their undersides
        // do not coincide with a surface at y 0.
        m.Append(
            MeshKit::Box({road, 0.03f, road}, 0.0f,
                         white ? Solid(0.92f, 0.92f, 0.92f) : Solid(0.04f, 0.04f, 0.05f)),
            At(roadLeft + road * static_cast<float>(i), 0.02f, (row == 0 ? -0.5f : 0.5f) * road));
      }
    }
  }
  return m;
}

const engine::MeshAsset& FrameMesh(GantryKind kind) {
  // The first call builds both frames, whichever kind is asked for; later calls just pick one.
  static engine::MeshAsset checkpoint = std::make_shared<MeshData>(Frame(GantryKind::Checkpoint));
  static engine::MeshAsset finish = std::make_shared<MeshData>(Frame(GantryKind::Finish));
  return kind == GantryKind::Checkpoint ? checkpoint : finish;
}

const engine::MeshAsset& LampMesh() {
  // The mesh is plain white because amber and white lamps share it; their colour comes from the
  // material.
  static engine::MeshAsset lamp =
      std::make_shared<MeshData>(MeshKit::Box({0.7f, 0.28f, 0.12f}, 0.03f, Solid(1, 1, 1)));
  return lamp;
}

const engine::MaterialAsset& FrameMaterial() {
  static engine::MaterialAsset material = [] {
    auto m = engine::MeshRenderer::MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f});
    m->specularColour = {0.3f, 0.3f, 0.3f};
    return m;
  }();
  return material;
}

// Makes a new material on each call, so BuildGantry keeps its two results in statics. Unlit, with
// emission equal to the base colour, a lamp looks the same by day and night.
engine::MaterialAsset LampMaterial(const Vec3& colour) {
  auto m = engine::MeshRenderer::MakeMaterial({colour, 1.0f});
  m->emissionColour = {colour, 1.0f};
  m->unlit = true;
  return m;
}

}  // namespace

GameObject& BuildGantry(engine::Scene& scene, GantryKind kind, const std::string& name) {
  GameObject& root = scene.CreateObject(name);
  root.SetLayer(GameLayers::kMarker);
  // The trigger spans the road between the barriers, high enough for every car.
  auto& trigger = root.AddComponent<engine::BoxCollider>(
      Vec3(0.0f, kTriggerHeight * 0.5f, 0.0f),
      Vec3(2.0f * HighwayLayout::HalfWidth(), kTriggerHeight, kTriggerDepth));
  trigger.SetTrigger(true);

  GameObject& frame = scene.CreateObject(name + "Frame", &root.transform());
  frame.AddComponent<engine::MeshRenderer>(FrameMesh(kind), FrameMaterial());

  // Lamps along the beam: amber on the checkpoint, white strobes on the finish.
  const Vec3 colour =
      kind == GantryKind::Checkpoint ? Vec3(1.0f, 0.85f, 0.45f) : Vec3(1.0f, 1.0f, 0.95f);
  // These repeat the two colours chosen above for the lights, so a change to one pair needs the
  // same change in the other.
  static engine::MaterialAsset amber = LampMaterial({1.0f, 0.85f, 0.45f});
  static engine::MaterialAsset white = LampMaterial({1.0f, 1.0f, 0.95f});
  const float width = 2.0f * HighwayLayout::HalfWidth() - 3.0f;
  // Checkpoint lamps sit on the sign's dark band at 7.5; finish lamps hang below the lower beam at
  // 6.2.
  const float y = kind == GantryKind::Checkpoint ? kBeamY + 0.1f : kBeamY - 1.2f;
  for (int i = 0; i < kLamps; ++i) {
    // The fraction runs from 0 to 1, so the first and last lamps land on the ends of the row. A
    // width of 14 would give x = -7, -5, and so on up to 7. kLamps must be at least 2, or this
    // divides by zero.
    float x = -0.5f * width + width * static_cast<float>(i) / static_cast<float>(kLamps - 1);
    GameObject& lamp = scene.CreateObject(name + "Lamp", &root.transform());
    lamp.transform().SetLocalPosition({x, y, -0.3f});
    lamp.AddComponent<engine::MeshRenderer>(LampMesh(),
                                            kind == GantryKind::Checkpoint ? amber : white);
    auto& light = lamp.AddComponent<engine::Light>();
    light.color = colour;
    light.intensity = 0.8f;
    light.range = 4.0f;
    light.glowOnly = true;
    light.halo = true;
    light.haloSize = 0.9f;
  }
  return root;
}

}  // namespace content
