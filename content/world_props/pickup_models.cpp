/*
 * Builds the pickup models from coloured cylinders and boxes, and hands out one shared mesh and
 * one shared material per pickup type. PickupMesh and PickupMaterial each keep their own static
 * cache, filled at the first request for a type. Since callers share the results, a change to one
 * affects every pickup using it.
 */
#include "content/world_props/pickup_models.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "content/models/model_parts.h"
#include "engine/render/mesh_kit.h"

namespace content {
namespace {

using engine::render::CylinderDesc;
using engine::render::MeshData;
using engine::render::MeshKit;
using engine::render::SurfaceColour;
using model_parts::At;
using model_parts::Solid;

// Turns a cylinder about x (a wheel) into one about y (a can) or about z (a clock face).
const glm::mat4 kUpright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 0.0f, 1.0f});
const glm::mat4 kFacingRoad = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 1.0f, 0.0f});

// Tread and sidewall take the same colour, so the wheel shape reads as a plain solid disc.
MeshData Disc(float radius, float width, const SurfaceColour& colour, int segments = 20) {
  CylinderDesc d;
  d.radius = radius;
  d.width = width;
  d.segments = segments;
  d.tread = colour;
  d.sidewall = colour;
  return MeshKit::Cylinder(d);
}

MeshData Coin() {
  // On edge across the road, so the player sees its face.
  MeshData coin;
  coin.Append(Disc(0.55f, 0.12f, Solid(1.0f, 0.78f, 0.16f)), kFacingRoad);
  // The inner disc is narrower but 0.02 thicker, so it stands 0.01 proud on both faces. At equal
  // thickness the two faces would coincide and flicker.
  coin.Append(Disc(0.38f, 0.14f, Solid(1.0f, 0.9f, 0.4f)), kFacingRoad);
  return coin;
}

MeshData BoostCan() {
  MeshData can;
  can.Append(Disc(0.32f, 0.9f, Solid(0.1f, 0.55f, 1.0f)), kUpright);
  // The matrix product turns the disc upright first and then lifts it. The body reaches from -0.45
  // to 0.45 in height; this band is 0.01 larger in radius so it shows, and the cap, centred at
  // 0.55 and 0.2 tall, starts just where the body ends.
  can.Append(Disc(0.33f, 0.18f, Solid(0.95f, 0.95f, 1.0f)), At(0.0f, 0.15f, 0.0f) * kUpright);
  can.Append(Disc(0.12f, 0.2f, Solid(0.8f, 0.8f, 0.85f)), At(0.0f, 0.55f, 0.0f) * kUpright);
  return can;
}

MeshData Clock() {
  MeshData clock;
  clock.Append(Disc(0.55f, 0.14f, Solid(0.65f, 0.3f, 1.0f)), kFacingRoad);
  clock.Append(Disc(0.45f, 0.16f, Solid(0.97f, 0.97f, 1.0f)), kFacingRoad);
  // The hands at ten to two, just proud of the face.
  clock.Append(MeshKit::Box({0.06f, 0.36f, 0.04f}, 0.0f, Solid(0.1f, 0.1f, 0.15f)),
               At(0.0f, 0.15f, -0.1f));
  clock.Append(MeshKit::Box({0.26f, 0.06f, 0.04f}, 0.0f, Solid(0.1f, 0.1f, 0.15f)),
               At(0.12f, 0.0f, -0.1f));
  clock.Append(MeshKit::Box({0.14f, 0.14f, 0.1f}, 0.0f, Solid(0.65f, 0.3f, 1.0f)),
               At(0.0f, 0.62f, 0.0f));
  return clock;
}

MeshData Shield() {
  MeshData shield;
  shield.Append(MeshKit::Box({0.9f, 0.8f, 0.14f}, 0.06f, Solid(0.2f, 0.9f, 0.45f)),
                At(0.0f, 0.1f, 0.0f));
  // Turned by 45 degrees, the square points a corner downwards and forms the shield's tip. Depths
  // of 0.14, 0.16 and 0.18 keep the overlapping front faces apart.
  shield.Append(MeshKit::Box({0.5f, 0.5f, 0.16f}, 0.08f, Solid(0.2f, 0.9f, 0.45f)),
                At(0.0f, -0.35f, 0.0f) *
                    glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), {0.0f, 0.0f, 1.0f}));
  shield.Append(MeshKit::Box({0.16f, 0.5f, 0.18f}, 0.0f, Solid(0.95f, 1.0f, 0.95f)),
                At(0.0f, 0.05f, 0.0f));
  return shield;
}

// Each glow is a darker shade of the model's main hue. A value outside the four cases falls
// through to zero, meaning no emission.
glm::vec4 Glow(game::ObjectType type) {
  switch (type) {
    case game::ObjectType::coin:
      return {0.6f, 0.45f, 0.05f, 1.0f};
    case game::ObjectType::nos:
      return {0.05f, 0.3f, 0.7f, 1.0f};
    case game::ObjectType::slowmo:
      return {0.4f, 0.15f, 0.7f, 1.0f};
    case game::ObjectType::sheild:
      return {0.1f, 0.5f, 0.25f, 1.0f};
  }
  return glm::vec4(0.0f);
}

}  // namespace

engine::MeshAsset PickupMesh(game::ObjectType type) {
  static std::map<game::ObjectType, engine::MeshAsset> cache;
  // Indexing creates an empty entry for a new type, and the reference lets the switch fill it in
  // place. A type without a case stays empty and is returned so.
  engine::MeshAsset& slot = cache[type];
  if (slot) return slot;
  switch (type) {
    case game::ObjectType::coin:
      slot = std::make_shared<MeshData>(Coin());
      break;
    case game::ObjectType::nos:
      slot = std::make_shared<MeshData>(BoostCan());
      break;
    case game::ObjectType::slowmo:
      slot = std::make_shared<MeshData>(Clock());
      break;
    case game::ObjectType::sheild:
      slot = std::make_shared<MeshData>(Shield());
      break;
  }
  return slot;
}

engine::MaterialAsset PickupMaterial(game::ObjectType type) {
  static std::map<game::ObjectType, engine::MaterialAsset> cache;
  engine::MaterialAsset& slot = cache[type];
  if (!slot) {
    // The base colour is white for every type, so the materials differ only in emission.
    slot = engine::MeshRenderer::MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f});
    slot->SetColour("_EmissionColor", Glow(type));
  }
  return slot;
}

}  // namespace content
