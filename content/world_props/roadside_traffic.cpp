/*
 * Builds the moving scenery beside the road from boxes and cones. Windmills are children of a road
 * segment and move with it, while the train and the bus stand at the top of the scene and are
 * handed to a TrainSpawn with their speed. Sideways places are measured from the highway's half
 * width, so they follow a change of road width. The tower, rotor and carriage meshes are built on
 * first use and shared after that.
 */
#include "content/world_props/roadside_traffic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/model_parts.h"
#include "content/models/scenery_models.h"
#include "content/models/vehicle_models.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/sound/audio_source.h"
#include "game/world/train_spawn.h"
#include "game/world/windmill_rotation.h"

namespace content {
namespace {

using engine::render::MeshData;
using engine::render::MeshKit;
using engine::render::SurfaceColour;
using model_parts::At;
using model_parts::Paint;
using model_parts::Solid;

// The head sits at 24.5, the height at which AddWindmills hangs the rotor; change the two
// together.
engine::MeshAsset TowerMesh() {
  static engine::MeshAsset m = std::make_shared<MeshData>([] {
    MeshData tower;
    tower.Append(MeshKit::Cone(1.2f, 26.0f, 8, Solid(0.94f, 0.95f, 0.96f)), At(0, 0, 0));
    tower.Append(MeshKit::Box({1.6f, 1.6f, 3.2f}, 0.3f, Solid(0.9f, 0.91f, 0.93f)),
                 At(0, 24.5f, -0.6f));
    return tower;
  }());
  return m;
}

// The hub is centred on the origin, so turning the rotor object spins the blades in place.
engine::MeshAsset BladesMesh() {
  static engine::MeshAsset m = std::make_shared<MeshData>([] {
    MeshData rotor;
    rotor.Append(MeshKit::Box({0.7f, 0.7f, 0.7f}, 0.15f, Solid(0.85f, 0.86f, 0.88f)),
                 glm::mat4(1.0f));
    for (int i = 0; i < 3; ++i) {
      glm::mat4 r =
          glm::rotate(glm::mat4(1.0f), glm::radians(120.0f * static_cast<float>(i)), {0, 0, 1});
      // The shift acts first and the turn second, which spreads the blades at 0, 120 and 240
      // degrees. Each 11 m blade runs from 0.3 to 11.3 m out, its root just inside the hub. In the
      // other order all three would cross at one point above the hub.
      rotor.Append(MeshKit::Box({0.6f, 11.0f, 0.15f}, 0.05f, Solid(0.97f, 0.97f, 0.98f)),
                   r * At(0, 5.8f, 0));
    }
    return rotor;
  }());
  return m;
}

// Keeps one mesh for the locomotive and one for the carriages; the flag picks the slot, which is
// filled the first time it is asked for.
engine::MeshAsset CarriageMesh(bool locomotive) {
  static engine::MeshAsset loco, carriage;
  engine::MeshAsset& slot = locomotive ? loco : carriage;
  if (!slot) {
    MeshData m;
    m.Append(MeshKit::Box({3.0f, 3.4f, 18.0f}, 0.25f, Paint()), At(0, 2.4f, 0));
    // Five windows a side, at -6, -3, 0, 3 and 6; the limit of 6.01 keeps the last one from
    // hanging on an exact float comparison.
    for (float z = -6.0f; z <= 6.01f; z += 3.0f) {
      // The body's sides are at 1.5, so panes centred at 1.52 show 0.045 proud of them.
      for (float x : {-1.52f, 1.52f})
        m.Append(MeshKit::Box({0.05f, 1.0f, 1.8f}, 0.0f, Solid(0.15f, 0.2f, 0.28f)),
                 At(x, 3.0f, z));
    }
    m.Append(MeshKit::Box({2.6f, 0.6f, 16.0f}, 0.05f, Solid(0.12f, 0.12f, 0.13f)), At(0, 0.5f, 0));
    if (locomotive)
      m.Append(MeshKit::Box({2.9f, 1.2f, 1.2f}, 0.3f, Solid(0.95f, 0.8f, 0.1f)), At(0, 3.6f, 8.9f));
    slot = std::make_shared<MeshData>(std::move(m));
  }
  return slot;
}

}  // namespace

void AddWindmills(engine::Scene& scene, engine::Transform& segment, int segmentIndex) {
  const float x = HighwayLayout::HalfWidth() + 85.0f;
  for (int k = 0; k < 2; ++k) {
    engine::GameObject& mill = scene.CreateObject("Windmill", &segment);
    // On an even segment the mills stand at z 90 and 290, the second 30 m further out; odd
    // segments shift both by 15 m to break the repetition.
    mill.transform().SetLocalPosition(
        {x + 30.0f * static_cast<float>(k), 0.0f,
         90.0f + 200.0f * static_cast<float>(k) + 15.0f * static_cast<float>(segmentIndex % 2)});
    mill.AddComponent<engine::MeshRenderer>(TowerMesh(), SceneryMaterial());
    engine::GameObject& rotor = scene.CreateObject("WindmillRotor", &mill.transform());
    // Just ahead of the head's front face, which is at -0.6 - 1.6 = -2.2.
    rotor.transform().SetLocalPosition({0.0f, 24.5f, -2.4f});
    rotor.AddComponent<engine::MeshRenderer>(BladesMesh(), SceneryMaterial());
    rotor.AddComponent<game::WindmillRotation>();
  }
}

void AddTrain(engine::Scene& scene) {
  engine::GameObject& train = scene.CreateObject("Train");
  train.transform().SetPosition({HighwayLayout::HalfWidth() + 32.0f, 0.0f, -100.0f});
  auto& spawn = train.AddComponent<game::TrainSpawn>();
  spawn.thisObject = game::objectType::train;
  spawn.spawnedObject = &train.transform();
  spawn.spawnPositionHeight = 0.0f;
  spawn.speed = 24.0f;
  spawn.color01 = engine::MeshRenderer::MakeMaterial({0.85f, 0.15f, 0.12f, 1.0f});
  spawn.color02 = engine::MeshRenderer::MakeMaterial({0.12f, 0.38f, 0.75f, 1.0f});
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& car =
        scene.CreateObject(i == 0 ? "Locomotive" : "Carriage", &train.transform());
    // Cars are 18 m long and set 19 m apart, which leaves 1 m between bodies; the last one is at
    // -57.
    car.transform().SetLocalPosition({0.0f, 0.0f, -19.0f * static_cast<float>(i)});
    // Cars 0 and 2 take the first colour, 1 and 3 the second. The renderers go into trainParts in
    // the same front-to-back order.
    auto& r = car.AddComponent<engine::MeshRenderer>(CarriageMesh(i == 0),
                                                     i % 2 ? spawn.color02 : spawn.color01);
    spawn.trainParts.push_back(&r);
  }
  auto& sound = train.AddComponent<engine::AudioSource>("engine_loop", true, 0.05f);
  sound.pitch = 0.5f;
  sound.spatialBlend = 1.0f;
  sound.maxDistance = 250.0f;
  spawn.trainSound = &sound;
}

// Uses the train's mover with a single vehicle, so no train parts, colours or sound are set.
void AddServiceBus(engine::Scene& scene) {
  engine::GameObject& bus =
      BuildVehicle(scene, "bus", {0.95f, 0.75f, 0.15f, 1.0f}, 3, nullptr, "ServiceBus");
  bus.transform().SetPosition({-(HighwayLayout::HalfWidth() + 14.0f), 0.0f, -100.0f});
  auto& spawn = bus.AddComponent<game::TrainSpawn>();
  spawn.thisObject = game::objectType::bus;
  spawn.spawnedObject = &bus.transform();
  spawn.speed = 16.0f;
}

}  // namespace content
