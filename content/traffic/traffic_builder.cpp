/*
 * Sets up the lanes and car kinds that a traffic pool works from. Layers are registered first,
 * lane markers go into the pool from lane 0 upwards, and each kind is added as a prefab with its
 * frequence. No car is built here; that happens when a prefab is called.
 */
#include "content/traffic/traffic_builder.h"

#include <string>

#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/traffic/traffic_car_template.h"
#include "engine/core/scene.h"
#include "game/world/traffic_pooling.h"

namespace content {

game::TrafficPooling& AddTraffic(engine::Scene& scene, game::DayOrNight time,
                                 const TrafficKinds& kinds) {
  GameLayers::Register();
  engine::GameObject& markers = scene.CreateObject("LaneMarkers");
  auto& pool = scene.CreateObject("TrafficPooling").AddComponent<game::TrafficPooling>();
  pool.openingNearest = kinds.openingNearest;
  for (int lane = 0; lane < 2 * HighwayLayout::kLanesPerDirection; ++lane) {
    engine::GameObject& marker =
        scene.CreateObject("Lane" + std::to_string(lane), &markers.transform());
    marker.transform().SetLocalPosition({HighwayLayout::LaneCentre(lane), 0.0f, 0.0f});
    // The pool holds pointers to these transforms, so the markers must live as long as it uses
    // them. An entry's index is its lane number in HighwayLayout.
    pool.lines.push_back(&marker.transform());
  }
  for (const TrafficKind& kind : kinds.kinds)
    pool.trafficCars.push_back({TrafficCarPrefab(kind, kinds, time), kind.frequence});
  return pool;
}

}  // namespace content
