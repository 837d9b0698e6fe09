/*
 * Assembles a player car from its record and the meshes of its shape. BuildPlayerCar makes the
 * root with its physics and control components, has BuildCarLook add the visible parts, then lets
 * the Add functions hang lamps, wheels, effects and camera anchors on the root. The two Wire
 * functions come last, because they copy pointers to those parts into the run tracker and the car
 * modifier. PlayerCarPrefabs wraps the whole build in one callable per car.
 */
#include "content/cars/player_cars.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <string>

#include "content/cars/headlight_switch.h"
#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/models/vehicle_models.h"
#include "content/world_props/police_group.h"
#include "content/world_props/rain_spray.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/sound/audio_source.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_wheel.h"
#include "engine/vehicle/wheel_collider.h"
#include "game/vehicle/car_modifier.h"
#include "game/vehicle/crash_effect.h"
#include "game/vehicle/engine_sound.h"
#include "game/vehicle/player_car_input.h"
#include "game/vehicle/player_handler.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec3;
using engine::render::MeshData;

// Used three times for each wheel: in the mount's height, as the suspension travel and in the
// height at which forces act. Changing it moves all three together.
constexpr float kStockSuspension = 0.05f;
// This order is shared by wheelOffsets, CarLook::wheels and the modifier's lists: indices 0 and 1
// are the front wheels, 2 and 3 the rear, left before right.
const char* const kWheelNames[4] = {"FL", "FR", "RL", "RR"};

// Makes a part on the player layer, placed relative to its parent. Parts built through here need
// no SetLayer call of their own.
GameObject& Child(Scene& scene, const std::string& name, GameObject& parent,
                  const Vec3& at = Vec3(0.0f)) {
  GameObject& o = scene.CreateObject(name, &parent.transform());
  o.SetLayer(GameLayers::kPlayer);
  o.transform().SetLocalPosition(at);
  return o;
}

// The angle matters to spot lamps only, so the tail lamps pass 0. Lamps that only glow get the
// smaller halo, 0.35 against 0.5.
engine::Light& Lamp(GameObject& o, engine::LightType type, const Vec3& colour, float intensity,
                    float range, float angle, bool glowOnly) {
  auto& l = o.AddComponent<engine::Light>();
  l.type = type;
  l.color = colour;
  l.intensity = intensity;
  l.range = range;
  l.spotAngle = angle;
  l.glowOnly = glowOnly;
  l.halo = true;
  l.haloSize = glowOnly ? 0.35f : 0.5f;
  return l;
}

engine::render::ParticleSettings FlameSettings() {
  engine::render::ParticleSettings p;
  // At 120 a second, each living 0.18 seconds, about 22 particles are alive at once, well under
  // the cap of 100.
  p.rate = 120.0f;
  p.lifetime = 0.18f;
  p.direction = {0.0f, 0.0f, -1.0f};
  p.spread = 8.0f;
  p.speed = 9.0f;
  p.startSize = 0.28f;
  p.endSize = 0.05f;
  p.startColour = {1.0f, 0.55f, 0.15f, 1.0f};
  p.endColour = {0.3f, 0.4f, 1.0f, 0.0f};
  p.additive = true;
  p.maxParticles = 100;
  return p;
}

// The crash: white-hot sparks in every direction, and broken bits of bodywork and glass in the
// car's paint and black, tumbling down onto the road.
engine::render::ParticleSettings CrashSparkSettings() {
  engine::render::ParticleSettings p;
  p.rate = 0.0f;  // bursts only
  p.lifetime = 0.5f;
  p.lifetimeJitter = 0.5f;
  p.direction = {0.0f, 1.0f, 0.0f};
  p.spread = 80.0f;
  p.speed = 11.0f;
  p.speedJitter = 0.6f;
  p.gravity = {0.0f, -14.0f, 0.0f};
  p.spawnBox = {0.4f, 0.3f, 0.4f};
  p.startSize = 0.2f;
  p.endSize = 0.05f;
  p.startColour = {1.0f, 0.95f, 0.7f, 1.0f};
  p.endColour = {1.0f, 0.4f, 0.05f, 0.0f};
  p.stretch = 0.03f;
  p.additive = true;
  p.maxParticles = 160;
  return p;
}

// Takes the paint so that the bits match the car. They darken to a quarter of it while fading out:
// a red channel of 0.8 ends at 0.2 with no alpha left.
engine::render::ParticleSettings DebrisSettings(const glm::vec3& paint) {
  engine::render::ParticleSettings p;
  p.rate = 0.0f;
  p.lifetime = 1.4f;
  p.lifetimeJitter = 0.3f;
  p.direction = {0.0f, 1.0f, 0.0f};
  p.spread = 70.0f;
  p.speed = 6.0f;
  p.speedJitter = 0.5f;
  p.gravity = {0.0f, -12.0f, 0.0f};
  p.spawnBox = {0.8f, 0.4f, 0.8f};
  p.startSize = 0.32f;
  p.endSize = 0.22f;
  p.startColour = {paint, 1.0f};
  p.endColour = {paint * 0.25f, 0.0f};
  p.maxParticles = 60;
  return p;
}

engine::render::ParticleSettings StreakSettings() {
  engine::render::ParticleSettings p;
  p.rate = 60.0f;
  p.lifetime = 0.45f;
  p.direction = {0.0f, 0.0f, -1.0f};
  p.spread = 2.0f;
  // At 45 units a second for 0.45 seconds a streak covers about 20 units. Its emitter sits 14
  // ahead of the rear axle, so it ends roughly 6 behind that axle.
  p.speed = 45.0f;
  p.spawnBox = {9.0f, 4.0f, 2.0f};
  p.startSize = 0.04f;
  p.endSize = 0.02f;
  p.startColour = {1.0f, 1.0f, 1.0f, 0.55f};
  p.endColour = {1.0f, 1.0f, 1.0f, 0.0f};
  p.stretch = 0.04f;
  p.additive = true;
  p.maxParticles = 80;
  return p;
}

// Each sound gets a child object with its own source, so one can start, stop or change volume
// without disturbing another.
engine::AudioSource& Sound(Scene& scene, GameObject& car, const std::string& name, const char* clip,
                           bool loop, float volume) {
  GameObject& o = Child(scene, name, car);
  auto& s = o.AddComponent<engine::AudioSource>(clip, loop, volume);
  return s;
}

}  // namespace

namespace {

// Tail lamps, always lit, and the low and high beams the vehicle controller switches.
void AddLamps(Scene& scene, GameObject& root, const VehicleMeshes& meshes,
              engine::VehicleController& vc, HeadlightSwitch& lights) {
  for (int i = 0; i < 2; ++i) {
    GameObject& tail =
        Child(scene, i == 0 ? "TailLightL" : "TailLightR", root, meshes.tailLights[i]);
    Lamp(tail, engine::LightType::Point, {1.0f, 0.05f, 0.03f}, 0.8f, 2.0f, 0.0f, true);
  }
  // Each pair of beams hangs under one group object, so switching the group switches both lamps,
  // and for the low beams the light pool on the road as well.
  GameObject& low = Child(scene, "Headlights", root);
  GameObject& high = Child(scene, "HighBeams", root);
  for (int i = 0; i < 2; ++i) {
    GameObject& l = Child(scene, i == 0 ? "LowBeamL" : "LowBeamR", low, meshes.headlights[i]);
    // The low beams are pitched 6 degrees against 1.5 for the high beams. They also have the
    // shorter range, 45 against 95, and the wider cone, 55 degrees against 28.
    l.transform().SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
    Lamp(l, engine::LightType::Spot, {1.0f, 0.95f, 0.82f}, 1.6f, 45.0f, 55.0f, false);
    GameObject& h = Child(scene, i == 0 ? "HighBeamL" : "HighBeamR", high, meshes.headlights[i]);
    h.transform().SetLocalEulerAngles({1.5f, 0.0f, 0.0f});
    Lamp(h, engine::LightType::Spot, {0.92f, 0.95f, 1.0f}, 2.2f, 95.0f, 28.0f, false);
  }
  // The low beams' light on the road ahead, switched with them.
  GameObject& beam =
      Child(scene, "LowBeamLight", low, {0.0f, 0.05f, meshes.headlights[0].z + 0.3f});
  beam.AddComponent<engine::MeshRenderer>(HeadlightBeamMesh(30.0f, 1.8f, 10.0f),
                                          LightPoolMaterial())
      .castShadows = false;
  // Both groups start off; the switch turns them on from the controller's flags in its LateUpdate.
  low.SetActive(false);
  high.SetActive(false);
  // Until this pointer is set, HeadlightSwitch::LateUpdate returns at once. Its lists take the
  // group objects, one each, rather than the single lamps.
  lights.vehicle = &vc;
  lights.lowBeams = {&low};
  lights.highBeams = {&high};
}

// A suspension mount per wheel, driving its drawn wheel.
void AddWheels(Scene& scene, GameObject& root, const VehicleMeshes& meshes, const CarLook& look,
               game::CarModifier& modifier) {
  const float r = meshes.wheelRadius;
  for (int i = 0; i < 4; ++i) {
    Vec3 centre = meshes.wheelOffsets[i];
    // The mount takes its x and z from the mesh but its height from the radius plus half the
    // suspension travel: a radius of 0.34 gives 0.34 + 0.025 = 0.365.
    GameObject& mount =
        Child(scene, kWheelNames[i], root, {centre.x, r + 0.5f * kStockSuspension, centre.z});
    auto& collider = mount.AddComponent<engine::WheelCollider>();
    collider.radius = r;
    collider.suspensionDistance = kStockSuspension;
    collider.forceAppPointDistance = kStockSuspension + 0.075f;
    auto& wheel = mount.AddComponent<engine::VehicleWheel>();
    // Front wheels steer and rear wheels drive, decided purely by index, so reordering the wheel
    // names or offsets would change how the car is driven.
    wheel.canSteer = i < 2;
    wheel.canPower = i >= 2;
    // Dereferenced without a check, so BuildCarLook must already have filled all four wheel
    // pointers.
    wheel.model = &look.wheels[i]->transform();
    // Both lists grow in the same pass, so one index means the same wheel in each.
    modifier.wc.push_back(&wheel);
    modifier.wheelColliders.push_back(&collider);
  }
}

// What the run tracker shows of a run: skid marks, the boost flame and speed streaks.
struct DrivingEffects {
  engine::TrailRenderer* skidmarks[2] = {};  // 0 is the left one
  GameObject* flame = nullptr;
  GameObject* streaks = nullptr;
};

DrivingEffects AddDrivingEffects(Scene& scene, GameObject& root, const VehicleShape& shape,
                                 const VehicleMeshes& meshes) {
  DrivingEffects fx;
  for (int i = 0; i < 2; ++i) {
    // Skips the two front entries: i = 0 reads index 2, the rear left wheel, and i = 1 reads index
    // 3, the rear right. The trail lies just above the car's base plane.
    Vec3 at = meshes.wheelOffsets[2 + i];
    GameObject& o = Child(scene, i == 0 ? "SkidmarksRL" : "SkidmarksRR", root, {at.x, 0.02f, at.z});
    auto& t = o.AddComponent<engine::TrailRenderer>();
    t.width = 0.22f;
    t.time = 6.0f;
    fx.skidmarks[i] = &t;
  }
  // At the exhaust, and rushing past, shown while boosting.
  const float floorY = shape.body[0].y;
  const float rearZ = meshes.wheelOffsets[2].z;
  GameObject& flame =
      Child(scene, "NosEffect", root, {0.0f, floorY + 0.15f, shape.body[0].x - 0.1f});
  // The system is started before its object is switched off. The run tracker is later given the
  // object, not the system, so the effect is controlled through the object's active state; the
  // streaks below work the same way.
  flame.AddComponent<engine::ParticleSystem>(FlameSettings(), 7u).Play();
  flame.SetActive(false);
  GameObject& streaks = Child(scene, "SpeedParticles", root, {0.0f, 1.2f, rearZ + 14.0f});
  streaks.AddComponent<engine::ParticleSystem>(StreakSettings(), 11u).Play();
  streaks.SetActive(false);
  fx.flame = &flame;
  fx.streaks = &streaks;
  // Off until the run is in the rain.
  AddRainSpray(scene, root, {0.0f, 0.0f, rearZ}, shape.width, 1.0f, 17u).SetActive(false);
  return fx;
}

// The crash's sparks and debris, thrown from the point of impact.
void AddCrashEffect(Scene& scene, GameObject& root, const PlayerCarRecord& car,
                    game::PlayerHandler& handler) {
  auto& crash = root.AddComponent<game::CrashEffect>();
  crash.handler = &handler;
  GameObject& crashSparks = Child(scene, "CrashSparks", root, {0.0f, 0.5f, 0.0f});
  // Unlike the boost flame, the sparks and debris are not started here. The crash component
  // receives the particle systems themselves, and with a rate of 0 they emit nothing until a burst
  // is asked for.
  crash.sparks = &crashSparks.AddComponent<engine::ParticleSystem>(CrashSparkSettings(), 13u);
  crashSparks.SetActive(false);
  GameObject& debris = Child(scene, "CrashDebris", root, {0.0f, 0.5f, 0.0f});
  crash.debris = &debris.AddComponent<engine::ParticleSystem>(DebrisSettings(car.paint), 17u);
  debris.SetActive(false);
}

// Camera anchors: chase, far chase, bonnet.
void AddCameraAnchors(Scene& scene, GameObject& root, const VehicleShape& shape, float roofY) {
  struct Anchor {
    const char* name;
    const char* tag;
    Vec3 at;
  };
  // Only the bonnet anchor follows the car's shape: with a roof at 1.2 and the front end at 2.1 it
  // sits at height 1.1 and z 0.9. The chase anchors keep the same offsets for every car.
  for (const Anchor& a :
       {Anchor{"CameraChase", "Camera", {0.0f, 1.0f, -1.0f}},
        Anchor{"CameraFar", "Camera02", {0.0f, 1.7f, -3.0f}},
        Anchor{"CameraBonnet", "Camera03", {0.0f, roofY - 0.1f, shape.body[1].x - 1.2f}}}) {
    Child(scene, a.name, root, a.at).SetTag(a.tag);
  }
}

// The run tracker's sounds, effects and police, and the engine's note.
void WireRunTracker(Scene& scene, GameObject& root, const PlayerCarRecord& car,
                    game::PlayerHandler& handler, engine::VehicleController& vc,
                    const DrivingEffects& fx) {
  GameObject& police = Child(scene, "PoliceCars", root, {0.0f, 0.0f, -12.0f});

  handler.nosMultiplier = car.nosMultiplier;
  handler.nosPlusSpeed = car.nosPlusSpeed;
  // The crash and near-miss sounds play once, while the skid and engine sounds are loops.
  handler.crashSound = &Sound(scene, root, "CrashSound", "crash", false, 1.0f);
  handler.nearMissSound = &Sound(scene, root, "NearMissSound", "whoosh", false, 0.8f);
  handler.skidSound = &Sound(scene, root, "SkidSound", "skid_loop", true, 0.6f);
  auto& engineNote = root.AddComponent<game::EngineSound>();
  engineNote.source = &Sound(scene, root, "EngineSound", "engine_loop", true, 0.35f);
  engineNote.vehicle = &vc;
  // Index 0 is the left mark, as AddDrivingEffects fills it, so 01 is left and 02 is right.
  handler.skidmarks01 = fx.skidmarks[0];
  handler.skidmarks02 = fx.skidmarks[1];
  handler.nosEffect = fx.flame;
  handler.speedParticles = fx.streaks;
  handler.policeCars = &police;
  BuildPoliceGroup(scene, root.transform());
}

// The performance profile: the car's upgrade levels and the parts its paint and rims change.
void WirePerformanceProfile(game::CarModifier& modifier, const PlayerCarRecord& car,
                            const CarLook& look, engine::VehicleController& vc) {
  modifier.carCompany = car.maker;
  // The modifier gets the profile key here, not the display name shown in the garage. Changing a
  // key therefore changes the name this car's modifier goes by.
  modifier.carName = car.key;
  modifier.carYear = car.year;
  // The same level 1 figures are written straight to the controller in BuildPlayerCar, so the car
  // has valid performance values as soon as it is built.
  modifier.SpeedLevel01 = car.speed[0];
  modifier.SpeedLevel02 = car.speed[1];
  modifier.SpeedLevel03 = car.speed[2];
  modifier.AccLevel01 = car.acc[0];
  modifier.AccLevel02 = car.acc[1];
  modifier.AccLevel03 = car.acc[2];
  modifier.HandlingLevel01 = car.handling[0];
  modifier.HandlingLevel02 = car.handling[1];
  modifier.HandlingLevel03 = car.handling[2];
  modifier.BrakesLevel01 = car.brakes[0];
  modifier.BrakesLevel02 = car.brakes[1];
  modifier.BrakesLevel03 = car.brakes[2];
  // These are the objects BuildCarLook made, not copies, so a new paint colour or rim choice acts
  // on the car as drawn. The default rim counts from 1, as in the record.
  modifier.bodyToColor = look.shell;
  modifier.brakesMesh = look.brakeLamps;
  modifier.FLParent = look.wheels[0];
  modifier.FRParent = look.wheels[1];
  modifier.RLParent = look.wheels[2];
  modifier.RRParent = look.wheels[3];
  modifier.defaultRim = car.rims;
  modifier.thisCarController = &vc;
}

}  // namespace

// Builds the car under the given parent, or at the top of the scene when there is none, and
// returns its root. The look must exist before AddWheels and WirePerformanceProfile, which read
// its pointers, and the driving effects before WireRunTracker.
GameObject& BuildPlayerCar(Scene& scene, const PlayerCarRecord& car, Transform* parent) {
  const VehicleShape& shape = Shape(car.shape);
  const VehicleMeshes& meshes = VehicleMeshesFor(car.shape);
  const float floorY = shape.body[0].y;
  float roofY = floorY;
  // Starting from the floor, this keeps the highest cabin point. A cabin without points would
  // leave the roof at floor height and the collision box with no height.
  for (const glm::vec2& p : shape.cabin) roofY = std::max(roofY, p.y);
  const float length = shape.length();
  // Profile points hold the position along the car in x and the height in y, so their x values
  // become z coordinates on the car. Ends at -2.2 and 2.0 put the middle at -0.1.
  const float midZ = 0.5f * (shape.body[0].x + shape.body[1].x);

  GameObject& root = scene.CreateObject("PlayerCar", parent);
  root.SetTag("Player");
  root.SetLayer(GameLayers::kPlayer);
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.SetMass(kPlayerCarMass);
  // One box spans floor to roof over the full width and length. A floor at 0.2 and a roof at 1.3
  // give a centre height of 0.75 and a box 1.1 high.
  root.AddComponent<engine::BoxCollider>(Vec3(0.0f, 0.5f * (floorY + roofY), midZ),
                                         Vec3(shape.width, roofY - floorY, length));
  // The set-up writes the suspension before the vehicle finds its centre of mass from it.
  auto& modifier = root.AddComponent<game::CarModifier>();
  auto& vc = root.AddComponent<engine::VehicleController>();
  root.AddComponent<game::PlayerCarInput>();
  auto& handler = root.AddComponent<game::PlayerHandler>();
  auto& lights = root.AddComponent<HeadlightSwitch>();

  // The start sequence hands over control and starts the engine.
  vc.controllable = false;
  vc.engineRunning = false;
  // The wheels stand on the road only, never on a barrier's top or another car's roof.
  vc.groundLayers = (1u << GameLayers::kRoad) | (1u << GameLayers::kDefault);
  // Level 1 of each table, the car without upgrades.
  vc.maxspeed = car.speed[0];
  vc.engineTorque = car.acc[0];
  vc.highspeedsteerAngle = car.handling[0];
  vc.brakeTorque = car.brakes[0];

  // Body, glass, cabin, brake lamps and the drawn wheels with every rim style (placed by the
  // vehicle every frame).
  CarLook look = BuildCarLook(scene, car, root, root, GameLayers::kPlayer);
  AddLamps(scene, root, meshes, vc, lights);
  AddWheels(scene, root, meshes, look, modifier);
  const DrivingEffects fx = AddDrivingEffects(scene, root, shape, meshes);
  AddCrashEffect(scene, root, car, handler);
  AddCameraAnchors(scene, root, shape, roofY);
  WireRunTracker(scene, root, car, handler, vc, fx);
  WirePerformanceProfile(modifier, car, look, vc);
  return root;
}

std::vector<engine::Prefab> PlayerCarPrefabs(const std::vector<PlayerCarRecord>& cars) {
  std::vector<engine::Prefab> prefabs;
  for (const PlayerCarRecord& car : cars) {
    // The record is captured by value, so a template stays usable after the caller's list is gone.
    // The car is built without a parent.
    prefabs.push_back([car](Scene& scene) -> GameObject& { return BuildPlayerCar(scene, car); });
  }
  return prefabs;
}

}  // namespace content
