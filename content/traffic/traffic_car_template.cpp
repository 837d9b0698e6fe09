/*
 * Assembles a complete traffic car around a vehicle model: physics body, spinning wheels, lamps,
 * sounds and driver. The car stays inactive while parts are added and references handed to
 * TrafficCar, and is activated last, so no component wakes to a half-filled car. Lamps are child
 * objects; the brake, signal and flash ones are given to TrafficCar, while the night lamps and
 * rain spray are simply attached. TrafficCarPrefab wraps the builder and counts copies, which is
 * what rotates the paints.
 */
#include "content/traffic/traffic_car_template.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/models/vehicle_models.h"
#include "content/world_props/rain_spray.h"
#include "engine/core/scene.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/traffic_car.h"
#include "game/world/traffic_car_inner.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr Vec3 kBrakeRed{1.0f, 0.06f, 0.04f};
constexpr Vec3 kSignalAmber{1.0f, 0.58f, 0.05f};
constexpr Vec3 kLampWhite{1.0f, 0.96f, 0.85f};

// Makes a child object whose light is a glow with a halo. The caller's intensity is just the
// starting value; the returned reference lets TrafficCar keep hold of the lamp.
engine::Light& Lamp(engine::Scene& s, const char* name, engine::Transform& parent, Vec3 at,
                    Vec3 colour, float intensity, float haloSize) {
  GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& light = o.AddComponent<engine::Light>();
  light.color = colour;
  light.intensity = intensity;
  light.range = 3.0f;
  light.glowOnly = true;
  light.halo = true;
  light.haloSize = haloSize;
  return light;
}

// Takes the highest point of both outlines, so a body taller than its cabin still counts. An empty
// cabin outline adds nothing.
float TopOf(const VehicleShape& shape) {
  float top = 0.0f;
  for (const auto& p : shape.body) top = std::max(top, p.y);
  for (const auto& p : shape.cabin) top = std::max(top, p.y);
  return top;
}

}  // namespace

GameObject& BuildTrafficCar(engine::Scene& scene, const TrafficKind& kind,
                            const TrafficKinds& table, int copy, game::DayOrNight time) {
  const VehicleShape& shape = Shape(kind.shape);
  const VehicleMeshes& meshes = VehicleMeshesFor(kind.shape);
  // Wraps round the list: with three paints, copy 4 takes index 1. The list must not be empty and
  // `copy` must not be negative.
  const glm::vec4 paint = kind.paints[static_cast<size_t>(copy) % kind.paints.size()];
  GameObject& car = BuildVehicle(scene, kind.shape, paint, kind.rimStyle, nullptr, kind.name);
  // Built switched off, so the car's components wake up together once it is complete.
  car.SetActive(false);
  car.transform().SetPosition({0.0f, 0.0f, kTrafficTemplateZ});
  car.SetLayer(GameLayers::kTraffic);

  auto& body = car.AddComponent<engine::Rigidbody>();
  body.SetMass(kind.mass);
  body.SetUseGravity(false);  // it rides at its own height; the road is never touched
  // The box starts at the sill, well above the road, and is centred on the car's origin along
  // its length so the look-ahead volume measures from the bumpers.
  const float bottom = shape.body[0].y;
  const float top = TopOf(shape);
  // The outline's x runs along the car, with the rear at point 0 and the front at point 1. Taking
  // the longer end keeps the box centred while covering both bumpers: -2.1 and 2.3 give 2.3, a box
  // 4.6 long that reaches 0.2 past the rear.
  const float halfLength = std::max(-shape.body[0].x, shape.body[1].x);
  car.AddComponent<engine::BoxCollider>(Vec3(0.0f, 0.5f * (bottom + top), 0.0f),
                                        Vec3(shape.width, top - bottom, 2.0f * halfLength));

  // The wheels spin on pivots, keeping the turn that shows the left rims outwards.
  std::vector<engine::Transform*> wheels;
  for (const char* name : {"FL", "FR", "RL", "RR"}) {
    engine::Transform* wheel = car.transform().Find(name);
    if (!wheel) continue;
    // The pivot takes over the wheel's place and the wheel then sits at its centre. Without
    // zeroing the wheel's position the offset would count twice, and the wheel would circle the
    // pivot instead of spinning. A model without one of these names just gets fewer entries.
    GameObject& pivot = scene.CreateObject(std::string("Spin") + name, &car.transform());
    pivot.transform().SetLocalPosition(wheel->localPosition());
    wheel->SetParent(&pivot.transform(), false);
    wheel->SetLocalPosition(Vec3(0.0f));
    wheels.push_back(&pivot.transform());
  }

  auto& traffic = car.AddComponent<game::TrafficCar>();
  traffic.maximumSpeed = kind.maximumSpeed;
  traffic.maximumSpeed02 = kind.maximumSpeed02;
  traffic.wheelModels = wheels;
  traffic.engineSound = table.engineSound;
  traffic.hornSound = table.hornSound;
  for (const Vec3& at : meshes.tailLights)
    traffic.brakeLights.push_back(
        &Lamp(scene, "BrakeLight", car.transform(), at, kBrakeRed, 0.3f, 0.35f));
  // The signals take their height from the first tail light, so the model needs at least one.
  const float lampY = meshes.tailLights[0].y;
  const float side = 0.5f * shape.width - 0.06f;
  // Fills signalLights with the front pair first, and within each pair the negative x side first,
  // so indices 0 and 2 share one side and 1 and 3 the other. They start at intensity 0, which
  // leaves them dark. A width of 1.8 puts them 0.84 from the middle.
  for (float z : {shape.body[1].x + 0.05f, shape.body[0].x - 0.05f}) {
    for (float x : {-side, side}) {
      traffic.signalLights.push_back(&Lamp(scene, "SignalLight", car.transform(),
                                           {x, lampY + 0.12f, z}, kSignalAmber, 0.0f, 0.3f));
    }
  }
  // Grouping the flash lamps under one object lets a single SetActive switch them all. They are
  // separate from the steady night lamps, so a flash can show on top of those.
  GameObject& flash = scene.CreateObject("Headlights", &car.transform());
  for (const Vec3& at : meshes.headlights)
    Lamp(scene, "FlashLamp", flash.transform(), at, kLampWhite, 1.6f, 0.8f);
  flash.SetActive(false);
  traffic.headlights = &flash;
  if (time == game::DayOrNight::Night || time == game::DayOrNight::Rainy) {
    for (const Vec3& at : meshes.headlights)
      Lamp(scene, "HeadLamp", car.transform(), at, kLampWhite, 0.7f, 0.45f);
    GameObject& beam = scene.CreateObject("HeadLampLight", &car.transform());
    beam.transform().SetLocalPosition({0.0f, 0.05f, meshes.headlights[0].z + 0.3f});
    beam.AddComponent<engine::MeshRenderer>(HeadlightBeamMesh(20.0f, 1.8f, 7.0f),
                                            LightPoolMaterial())
        .castShadows = false;
  }
  if (time == game::DayOrNight::Rainy) {
    // Averaging the z of wheels 2 and 3 puts the spray on their axle, midway between them.
    const float rear = 0.5f * (meshes.wheelOffsets[2].z + meshes.wheelOffsets[3].z);
    AddRainSpray(scene, car, {0.0f, 0.0f, rear}, shape.width, 0.45f,
                 97u + static_cast<unsigned>(copy));
  }
  // Kept for the racing traffic, which re-places its cars ahead of the player.
  car.AddComponent<game::TrafficCarInner>();
  car.SetActive(true);
  return car;
}

engine::Prefab TrafficCarPrefab(const TrafficKind& kind, const TrafficKinds& table,
                                game::DayOrNight time) {
  // The counter is shared, so copies of the returned prefab continue one numbering instead of each
  // restarting at the first paint. It lives as long as any of them does.
  auto copies = std::make_shared<int>(0);
  return [kind, engineSound = table.engineSound, hornSound = table.hornSound, time,
          copies](engine::Scene& scene) -> GameObject& {
    TrafficKinds sounds;
    sounds.engineSound = engineSound;
    sounds.hornSound = hornSound;
    return BuildTrafficCar(scene, kind, sounds, (*copies)++, time);
  };
}

}  // namespace content
