/*
 * Sets up a race in the gameplay scene: start positions, lane markers, the progress bar and the
 * racing component with its prefabs for opponents, traffic and the finish gantry. BuildRacing
 * creates the fixed objects at once, while the cars and the gantry are recipes that run later,
 * when called with a scene. The recipes hold their own copies of the opponent or traffic data, so
 * they do not depend on the settings staying alive. Both kinds of car are assembled inactive and
 * switched on when complete.
 */
#include "content/modes/racing_builder.h"

#include <algorithm>
#include <string>

#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/models/vehicle_models.h"
#include "content/modes/checkpoint_gantry.h"
#include "content/modes/progress_bar.h"
#include "content/modes/race_settings.h"
#include "content/traffic/traffic_kinds.h"
#include "content/widgets/ui_builder.h"
#include "engine/core/scene.h"
#include "engine/graphics/light.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "game/core/gameplay_handler.h"
#include "game/modes/check_point_racing.h"
#include "game/modes/mode_racing.h"
#include "game/modes/racing_mode_traffic_car.h"
#include "game/world/eenemy_car_script.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// The player starts in the inside lane of our half, the opponent beside it; the opponent's lane
// carries no race traffic, so its driver, who only goes straight, never drives through a car.
constexpr int kPlayerLane = HighwayLayout::kLanesPerDirection;
constexpr int kEnemyLane = HighwayLayout::kLanesPerDirection + 1;
constexpr int kLanes = 2 * HighwayLayout::kLanesPerDirection;
constexpr float kTrafficHeight = 1.5f;  // race traffic is placed this high; its model sits lower
constexpr Vec3 kTailRed{1.0f, 0.08f, 0.05f};

// A collider's centre and size in the space of the car's root object.
struct BodyBox {
  Vec3 centre;
  Vec3 size;
};

// Measures a box from the side outline, whose x runs along the car and y upwards. The outline must
// start with the two ends of the underside: the first point gives the bottom, and the first two
// give the middle of the length. With a bottom of 0.3 and a top of 1.5, the height is 1.2 and the
// centre 0.9; a lift of -1.5 moves that centre to -0.6.
BodyBox BoxOf(const std::string& model, float lift) {
  const VehicleShape& shape = Shape(model);
  float bottom = shape.body[0].y, top = bottom;
  for (const auto& p : shape.body) top = std::max(top, p.y);
  for (const auto& p : shape.cabin) top = std::max(top, p.y);
  const float midZ = 0.5f * (shape.body[0].x + shape.body[1].x);
  return {Vec3(0.0f, 0.5f * (bottom + top) + lift, midZ),
          Vec3(shape.width, top - bottom, shape.length())};
}

void TailLamps(engine::Scene& scene, GameObject& model, const std::string& shape) {
  for (const Vec3& at : VehicleMeshesFor(shape).tailLights) {
    // The lamps are children of the model, not of the car, so they follow when the model is
    // lowered inside its root.
    GameObject& lamp = scene.CreateObject("TailLight", &model.transform());
    lamp.transform().SetLocalPosition(at);
    auto& light = lamp.AddComponent<engine::Light>();
    light.color = kTailRed;
    light.intensity = 0.35f;
    light.range = 3.0f;
    light.glowOnly = true;
    light.halo = true;
    light.haloSize = 0.35f;
  }
}

// The wheels turn on pivots so the left ones keep showing their rims outwards.
std::vector<engine::Transform*> WheelPivots(engine::Scene& scene, GameObject& model) {
  std::vector<engine::Transform*> pivots;
  for (const char* name : {"FL", "FR", "RL", "RR"}) {
    engine::Transform* wheel = model.transform().Find(name);
    // A body without a wheel of this name is skipped, so the result can hold fewer than four
    // pivots.
    if (!wheel) continue;
    GameObject& pivot = scene.CreateObject(std::string("Spin") + name, &model.transform());
    // The pivot must take over the wheel's position before the wheel is moved to zero beneath it.
    // In the reverse order all the pivots would land on the model's origin.
    pivot.transform().SetLocalPosition(wheel->localPosition());
    wheel->SetParent(&pivot.transform(), false);
    wheel->SetLocalPosition(Vec3(0.0f));
    pivots.push_back(&pivot.transform());
  }
  return pivots;
}

engine::Prefab OpponentPrefab(const RaceOpponent& opponent, int race) {
  return [opponent, race](engine::Scene& scene) -> GameObject& {
    GameObject& car = scene.CreateObject("EnemyCar" + std::to_string(race));
    car.SetActive(false);  // its parts wake up together
    car.SetTag("Enemy");
    car.SetLayer(GameLayers::kTraffic);
    auto& body = car.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the car is moved by its script and is not pushed about by
    // collisions.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    BodyBox box = BoxOf(opponent.model, 0.0f);
    car.AddComponent<engine::BoxCollider>(box.centre, box.size);
    GameObject& model = BuildVehicle(scene, opponent.model, opponent.paint, opponent.rimStyle,
                                     &car.transform(), "Model");
    TailLamps(scene, model, opponent.model);
    auto& driver = car.AddComponent<game::EenemyCarScript>();
    // The wheels are looked up by name among the model's parts, so the vehicle has to be built
    // first.
    driver.tyres = WheelPivots(scene, model);
    // Entries 1 to 4 are the ones the driver picks from.
    driver.values = {opponent.easing[0], opponent.easing[0], opponent.easing[1], opponent.easing[2],
                     opponent.easing[3]};
    driver._speed = opponent.targetSpeed;
    // Switched on last, so the driver wakes with its tyres, rates and speed already set.
    car.SetActive(true);
    return car;
  };
}

engine::Prefab RaceTrafficPrefab(const TrafficKind& kind) {
  // The counter is shared through a pointer because the recipe may be copied; all copies then
  // continue one sequence of paints and do not each start at the first.
  auto copies = std::make_shared<int>(0);
  return [kind, copies](engine::Scene& scene) -> GameObject& {
    // Paints are handed out in turn: with three of them, cars get 0, 1, 2, then 0 again. The kind
    // must have at least one paint, or the remainder divides by zero.
    const glm::vec4 paint = kind.paints[static_cast<size_t>((*copies)++) % kind.paints.size()];
    GameObject& car = scene.CreateObject("Race" + kind.name);
    car.SetActive(false);
    car.SetTag("Traffic");
    car.SetLayer(GameLayers::kTraffic);
    auto& body = car.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    // Solid for the player to meet; the trigger notices other race traffic, which as a moved
    // body never collides with it.
    BodyBox box = BoxOf(kind.shape, -kTrafficHeight);
    car.AddComponent<engine::BoxCollider>(box.centre, box.size);
    car.AddComponent<engine::BoxCollider>(box.centre, box.size).SetTrigger(true);
    GameObject& model =
        BuildVehicle(scene, kind.shape, paint, kind.rimStyle, &car.transform(), "Model");
    // The root rides kTrafficHeight above the road, so the model goes down by the same amount to
    // stand on it. The collider boxes above use the same offset; the two must change together or
    // the car would be hit where it is not seen.
    model.transform().SetLocalPosition({0.0f, -kTrafficHeight, 0.0f});
    TailLamps(scene, model, kind.shape);
    car.AddComponent<game::RacingModeTrafficCar>();
    car.SetActive(true);
    return car;
  };
}

// The result refers into the shared traffic table and is not a copy; RaceTrafficPrefab copies it
// into its recipe.
const TrafficKind& KindNamed(const std::string& name) {
  const TrafficKinds& kinds = TrafficKinds::Instance();
  for (const TrafficKind& k : kinds.kinds) {
    if (k.name == name) return k;
  }
  return kinds.kinds.front();  // names were checked against the traffic file when read
}

}  // namespace

// Uses the shared settings; the overload below does the work and accepts any other record, such as
// one from RaceSettings::Parse.
game::Mode_Racing& BuildRacing(engine::Scene& scene, engine::GameObject& canvas,
                               game::GameplayHandler& handler) {
  return BuildRacing(scene, canvas, handler, RaceSettings::Instance());
}

game::Mode_Racing& BuildRacing(engine::Scene& scene, engine::GameObject& canvas,
                               game::GameplayHandler& handler, const RaceSettings& settings) {
  // The race runs from the start line at z 545, where both cars stand on the road.
  if (handler.racingSpawn) {
    // The spawn point keeps its own height; only its lane and its place along the road change.
    // Without a spawn point this step is skipped.
    Vec3 at = handler.racingSpawn->position();
    handler.racingSpawn->SetPosition(
        {HighwayLayout::LaneCentre(kPlayerLane), at.y, game::Mode_Racing::kStartZ});
  }
  GameObject& enemySpawn = scene.CreateObject("EnemySpawn");
  enemySpawn.transform().SetPosition(
      {HighwayLayout::LaneCentre(kEnemyLane), 0.0f, game::Mode_Racing::kStartZ});

  GameObject& markers = scene.CreateObject("RaceLaneMarkers");
  std::vector<engine::Transform*> lines;
  // With two lanes per direction the lanes are 0 to 3, the player starts in 2 and the opponent in
  // 3, so markers are made for 0, 1 and 2.
  for (int lane = 0; lane < kLanes; ++lane) {
    if (lane == kEnemyLane) continue;
    GameObject& marker =
        scene.CreateObject("RaceLane" + std::to_string(lane), &markers.transform());
    marker.transform().SetLocalPosition({HighwayLayout::LaneCentre(lane), 0.0f, 0.0f});
    lines.push_back(&marker.transform());
  }

  ui::UiBuilder ui(scene);
  ProgressBar bar = BuildProgressBar(ui, canvas, "RaceBar", "FINISH");

  GameObject& object = scene.CreateObject("Racing");
  auto& racing = object.AddComponent<game::Mode_Racing>();
  racing.raceWinSound = &object.AddComponent<engine::AudioSource>("level_up", false, 0.9f);
  racing.distanceBar = bar.bar;
  racing.playerCar = bar.player;
  racing.enemyCar = bar.enemy;
  racing.enemySpawnPosition = &enemySpawn.transform();
  // The empty first entry lets enemyCars be indexed by race number: after the loop it has kRaces +
  // 1 entries and race n is at n. Without it, each race would get the next one's opponent.
  racing.enemyCars.push_back(nullptr);  // no race 0
  for (int n = 1; n <= RaceSettings::kRaces; ++n)
    racing.enemyCars.push_back(OpponentPrefab(settings.Race(n).opponent, n));
  racing.checkPoint = [](engine::Scene& s) -> GameObject& {
    // BuildGantry puts the trigger on the root it returns, so the finish rule and its sound are
    // added to that same object.
    GameObject& gantry = BuildGantry(s, GantryKind::Finish, "FinishLine");
    auto& line = gantry.AddComponent<game::CheckPointRacing>();
    line.thisSound = &gantry.AddComponent<engine::AudioSource>("checkpoint", false, 0.9f);
    return gantry;
  };
  // One recipe is made per listed name, in file order. A name listed twice gives two recipes, each
  // with its own paint counter.
  for (const std::string& name : settings.raceTraffic)
    racing.trafficCars.push_back(RaceTrafficPrefab(KindNamed(name)));
  racing.lines = lines;
  return racing;
}

}  // namespace content
