#pragma once
// The ordinary traffic of a gameplay scene: the lane markers across the road and the pool with
// every kind of data/traffic.json.
#include "content/traffic/traffic_kinds.h"
#include "game/core/gameplay_handler.h"

namespace engine {
class Scene;
}
namespace game {
class TrafficPooling;
}

namespace content {

// Adds the objects "LaneMarkers" (one child per lane, left to right) and "TrafficPooling".
// Throws engine::ContentError when the traffic file is bad.
game::TrafficPooling& AddTraffic(engine::Scene& scene,
                                 game::DayOrNight time = game::DayOrNight::Day,
                                 const TrafficKinds& kinds = TrafficKinds::Instance());

}  // namespace content
